/*
 * Sends the frame event through the tree and routes touches to the objects they began on.
 * advanceTime moves the clock that stamps touches and times multi-taps, so it drives both halves.
 * A touch stays in touches_ from touchBegan to touchEnded, with its target found once by hitTest
 * and held weakly; while its end is dispatched, only its claim remains, in ending_. Listeners may
 * call back into these methods, so dispatching works on copies, not on references into touches_.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Taps closer than this in time and place count as a multi-tap.
constexpr double kMultitapTime = 0.3;
// In the units of the touch coordinates, while the time above is in seconds. Both limits are
// inclusive.
constexpr double kMultitapDistance = 25;

}  // namespace

Stage::Stage(int stageWidth, int stageHeight) : stageWidth_(stageWidth), stageHeight_(stageHeight) {}

Stage::~Stage() = default;

void Stage::setStageSize(int w, int h) {
    stageWidth_ = w;
    stageHeight_ = h;
}

void Stage::advanceTime(double passedTime) {
    // A NaN, infinite or negative step leaves the clock alone; one NaN added here would spoil
    // every later time comparison.
    if (std::isfinite(passedTime) && passedTime > 0) time_ += passedTime;
    // The list holds shared pointers, so an object removed by an earlier listener still exists
    // when the loop reaches it and can be asked for its stage.
    std::vector<DisplayObjectPtr> listeners;
    collectSubtree(listeners);
    std::erase_if(listeners, [](const DisplayObjectPtr& o) { return !o->hasEventListener(Event::ENTER_FRAME); });
    EnterFrameEvent event(passedTime);
    for (auto& object : listeners) {
        // An object an earlier listener took off the stage gets no frame.
        if (object->stage() != this) continue;
        if (!frameErrorHandler_) {
            object->dispatchEvent(event);
            continue;
        }
        try {
            object->dispatchEvent(event);
        } catch (...) {
            frameErrorHandler_(std::current_exception());
        }
    }
}

Stage::ActiveTouch* Stage::findTouch(int id) {
    for (auto& t : touches_) {
        if (t.touch.id == id) return &t;
    }
    return nullptr;
}

void Stage::touchBegan(int id, double x, double y) {
    // A press without release (a lost button-up) is replaced.
    std::erase_if(touches_, [id](const ActiveTouch& t) { return t.touch.id == id; });

    const Point local = globalToLocal({x, y});
    DisplayObject* hit = hitTest(local);

    ActiveTouch active;
    active.touch.id = id;
    active.touch.phase = TouchPhase::BEGAN;
    active.touch.globalX = active.touch.previousGlobalX = x;
    active.touch.globalY = active.touch.previousGlobalY = y;
    active.touch.timestamp = time_;
    // The stored time is -1 until the first press, which rules out a match on a new stage. Each
    // press is compared with the one before it, not with the first of the series: presses on one
    // spot at 1.0, 1.2 and 1.4 seconds count 1, 2 and 3, though the last comes 0.4 seconds after
    // the first.
    if (lastTap_.time >= 0 && time_ - lastTap_.time <= kMultitapTime &&
        std::hypot(x - lastTap_.x, y - lastTap_.y) <= kMultitapDistance) {
        active.touch.tapCount = lastTap_.count + 1;
    } else {
        active.touch.tapCount = 1;
    }
    lastTap_ = {x, y, time_, active.touch.tapCount};
    if (hit == this) {
        active.targetIsStage = true;
    } else if (hit) {
        active.target = hit->weak_from_this();
    }
    // Stored before the dispatch, so a listener of the BEGAN event can already claim this touch.
    touches_.push_back(active);
    dispatchTouch(active);
}

void Stage::updateTouch(int id, TouchPhase phase, double x, double y) {
    ActiveTouch* found = findTouch(id);
    // A move or end without a known press is dropped, as happens to the rest of a touch after
    // cancelTouches.
    if (!found) return;
    found->touch.previousGlobalX = found->touch.globalX;
    found->touch.previousGlobalY = found->touch.globalY;
    found->touch.globalX = x;
    found->touch.globalY = y;
    found->touch.phase = phase;
    found->touch.timestamp = time_;
    // A copy: listeners may begin, end or cancel touches while this one is dispatched.
    ActiveTouch active = *found;
    if (phase != TouchPhase::ENDED) {
        dispatchTouch(active);
        return;
    }
    // Removed before the dispatch, so a listener that begins a new touch under the same id does
    // not lose it afterwards.
    std::erase_if(touches_, [id](const ActiveTouch& t) { return t.touch.id == id; });
    // Its claim stays readable while the end is dispatched.
    ending_.push_back({id, active.claimant});
    // Takes the claim entry off again even when a listener throws. An end dispatched from inside
    // another finishes first, so the last entry is the one pushed here.
    struct Done {
        std::vector<EndingTouch>& list;
        ~Done() { list.pop_back(); }
    } done{ending_};
    dispatchTouch(active);
}

void Stage::touchMoved(int id, double x, double y) { updateTouch(id, TouchPhase::MOVED, x, y); }

void Stage::touchEnded(int id, double x, double y) { updateTouch(id, TouchPhase::ENDED, x, y); }

void Stage::hover(double x, double y) {
    if (!touches_.empty()) return;
    DisplayObject* hit = hitTest(globalToLocal({x, y}));
    if (!hit) return;
    // Keeps the hit object alive through its own listeners. An object that no shared_ptr owns
    // gives null and is passed over; the stage is exempt from this.
    DisplayObjectPtr keep = hit == this ? nullptr : hit->weak_from_this().lock();
    if (hit != this && !keep) return;
    Touch touch;
    touch.phase = TouchPhase::HOVER;
    touch.globalX = touch.previousGlobalX = x;
    touch.globalY = touch.previousGlobalY = y;
    touch.timestamp = time_;
    touch.target = hit;
    TouchEvent event({touch});
    hit->dispatchEvent(event);
}

void Stage::cancelTouches() { touches_.clear(); }

bool Stage::claimTouch(int id, DisplayObject* claimant) {
    if (!claimant) return false;
    std::weak_ptr<DisplayObject>* claim = nullptr;
    if (ActiveTouch* found = findTouch(id)) claim = &found->claimant;
    for (auto& e : ending_) {
        if (e.id == id) claim = &e.claimant;
    }
    if (!claim) return false;
    // The holder may ask again and still gets true. A claim whose holder has been destroyed locks
    // to null and is free for the next object.
    if (auto holder = claim->lock()) return holder.get() == claimant;
    *claim = claimant->weak_from_this();
    // An object not owned by a shared_ptr has an empty weak pointer, so its claim cannot be kept
    // and the answer is false.
    return !claim->expired();
}

DisplayObject* Stage::touchClaimant(int id) const {
    for (const auto& t : touches_) {
        if (t.touch.id == id) return t.claimant.lock().get();
    }
    for (const auto& e : ending_) {
        if (e.id == id) return e.claimant.lock().get();
    }
    return nullptr;
}

void Stage::dispatchTouch(const ActiveTouch& active) {
    // Holds the target until the dispatch is over; if it is already gone, no event is sent at all.
    DisplayObjectPtr keep;
    DisplayObject* target = nullptr;
    if (active.targetIsStage) {
        target = this;
    } else if ((keep = active.target.lock())) {
        target = keep.get();
    }
    if (!target) return;

    // The touch that changed comes first; the others ride along as stationary.
    std::vector<Touch> touches;
    touches.push_back(active.touch);
    touches.back().target = target;
    for (const auto& other : touches_) {
        if (other.touch.id == active.touch.id) continue;
        Touch t = other.touch;
        t.phase = TouchPhase::STATIONARY;
        auto otherTarget = other.target.lock();
        t.target = other.targetIsStage ? this : otherTarget.get();
        touches.push_back(t);
    }
    TouchEvent event(std::move(touches));
    target->dispatchEvent(event);
}

// Climbs from each target through its parents, so a match anywhere on that chain clears it. The
// touch itself stays in touches_: its own events then go nowhere, while events of other touches
// still list it with a null target.
void Stage::forgetTouchTarget(const DisplayObject* object) {
    if (!object) return;
    for (auto& active : touches_) {
        DisplayObjectPtr target = active.target.lock();
        const DisplayObject* t = active.targetIsStage ? this : target.get();
        for (; t; t = t->parent()) {
            if (t == object) {
                active.target.reset();
                active.targetIsStage = false;
                break;
            }
        }
    }
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // Children come first and the stage is the fallback, so null is returned only when the stage
    // itself is invisible or not touchable.
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return this;
}

Rectangle Stage::getBounds(const DisplayObject* targetSpace) const {
    // The logical stage size counts here, not the extent of the children.
    return getTransformationMatrix(targetSpace).transformBox(stageWidth_, stageHeight_);
}

}  // namespace rt
