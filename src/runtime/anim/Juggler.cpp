/*
 * Passes elapsed seconds to a list of shared animatables, in the order they were added. Callbacks
 * that run during a pass may add, remove or purge, so the list does not shrink until the outermost
 * advanceTime ends: removals leave nulls and additions go to the end. A tween also holds a raw
 * pointer back to its juggler, which has to be cleared when it leaves the list.
 */
#include "runtime/anim/Juggler.h"

#include <algorithm>
#include <utility>

#include "runtime/anim/Tween.h"

namespace rt {

// Tweens are shared and may outlive the juggler, so their back pointers are cleared here.
Juggler::~Juggler() {
    for (auto& object : objects_)
        if (object) detach(object.get());
}

// The pointer is cleared only if it names this juggler; a tween since added to another one keeps
// that link.
void Juggler::detach(IAnimatable* object) {
    if (auto* tween = dynamic_cast<Tween*>(object); tween && tween->juggler_ == this) tween->juggler_ = nullptr;
}

void Juggler::add(std::shared_ptr<IAnimatable> object) {
    // An object removed during the current pass has left only a null, so it can be added again at
    // once; it then sits beyond the snapshot and first advances in the next pass.
    if (!object || contains(object.get())) return;
    if (auto* tween = dynamic_cast<Tween*>(object.get())) {
        // A finished tween added again runs anew from the values it then reads.
        if (tween->isComplete()) tween->restart();
        tween->juggler_ = this;
    }
    objects_.push_back(std::move(object));
}

void Juggler::remove(const IAnimatable* object) {
    if (!object) return;
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end()) return;
    detach(it->get());
    // While advancing, indices must stay put: leave a hole that the outer advance compacts.
    if (advancing_ > 0)
        it->reset();
    else
        objects_.erase(it);
}

bool Juggler::contains(const IAnimatable* object) const {
    return object && std::any_of(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
}

void Juggler::removeTweens(const DisplayObject* target) {
    if (!target) return;
    for (auto& object : objects_) {
        auto* tween = dynamic_cast<Tween*>(object.get());
        if (tween && tween->target().get() == target) {
            // A tween removed from its own onUpdate may still reach finish(); with the pointer
            // cleared it calls onComplete but does not start nextTween.
            detach(tween);
            object.reset();
        }
    }
    if (advancing_ == 0) std::erase(objects_, nullptr);
}

bool Juggler::containsTweens(const DisplayObject* target) const {
    if (!target) return false;
    return std::any_of(objects_.begin(), objects_.end(), [&](const auto& o) {
        auto* tween = dynamic_cast<const Tween*>(o.get());
        return tween && tween->target().get() == target;
    });
}

// During a pass the slots are only emptied, so the running loop skips the rest and Depth clears
// them at the end.
void Juggler::purge() {
    for (auto& object : objects_) {
        if (object) detach(object.get());
        object.reset();
    }
    if (advancing_ == 0) objects_.clear();
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> fn, double delay) {
    auto call = std::make_shared<DelayedCall>(std::move(fn), delay);
    add(call);
    return call;
}

std::shared_ptr<DelayedCall> Juggler::repeatCall(std::function<void()> fn, double interval, int repeatCount) {
    auto call = std::make_shared<DelayedCall>(std::move(fn), interval, repeatCount);
    add(call);
    return call;
}

int Juggler::numObjects() const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; }));
}

void Juggler::advanceTime(double seconds) {
    elapsedTime_ += seconds;
    // Compacts on every way out, an exception from an object included.
    struct Depth {
        Juggler& j;
        explicit Depth(Juggler& juggler) : j(juggler) { ++j.advancing_; }
        ~Depth() {
            // In a nested advance the inner pass leaves the nulls alone, because the outer loop
            // still relies on its indices.
            if (--j.advancing_ == 0) std::erase(j.objects_, nullptr);
        }
    } depth(*this);

    // Objects added during this pass are appended beyond the snapshot's end.
    const size_t count = objects_.size();
    for (size_t i = 0; i < count && i < objects_.size(); ++i) {
        std::shared_ptr<IAnimatable> object = objects_[i];  // keeps it alive while it runs
        if (!object) continue;
        object->advanceTime(seconds);
        // Delayed calls know nothing of their juggler and are taken off here, while tweens remove
        // themselves in Tween::finish().
        if (auto* call = dynamic_cast<DelayedCall*>(object.get()); call && call->isComplete()) remove(call);
    }
}

}  // namespace rt
