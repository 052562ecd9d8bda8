/*
 * Builds a chain of tweens in which each link is started by its predecessor's completion or by a
 * delayed call of the Director. Setters change the current tween, the wait methods append a new
 * one and make it current, and play starts the first.
 */
#include "velvane/animation/TweenBuilder.h"

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "velvane/Director.h"
#include "velvane/animation/VelvaneTween.h"

namespace velvane {

namespace {
void addToClock(const std::shared_ptr<rt::Tween>& tween) {
    if (rt::App* app = rt::App::current()) app->juggler().add(tween);
}
}  // namespace

TweenBuilder::TweenBuilder() { throw rt::Error("buildメソッドで作成してよ"); }

TweenBuilder::TweenBuilder(Key, double seconds, Target target, const std::string& easing)
    : first_(std::make_shared<VelvaneTween>(target, seconds, easing)), current_(first_), lastTarget_(target) {}

TweenBuilder TweenBuilder::build(double seconds, Target target, const std::string& easing) {
    return TweenBuilder(Key{}, seconds, std::move(target), easing);
}

// An explicit target is remembered for later links: after build(t) and a link given u, a further
// link without a target animates u.
TweenBuilder::Target TweenBuilder::targetOr(Target target) {
    if (target) lastTarget_ = target;
    return lastTarget_;
}

TweenBuilder& TweenBuilder::fadeTo(double alpha) {
    current_->fadeTo(alpha);
    return *this;
}

TweenBuilder& TweenBuilder::moveTo(double x, double y) {
    current_->moveTo(x, y);
    return *this;
}

TweenBuilder& TweenBuilder::scaleTo(double scale) {
    current_->scaleTo(scale);
    return *this;
}

TweenBuilder& TweenBuilder::colorTo(uint32_t color) {
    current_->colorTo(color);
    return *this;
}

TweenBuilder& TweenBuilder::animate(const std::string& property, double endValue) {
    current_->animate(property, endValue);
    return *this;
}

TweenBuilder& TweenBuilder::onComplete(std::function<void()> callback) {
    current_->completeFunc = std::move(callback);
    return *this;
}

TweenBuilder& TweenBuilder::waitCompleteAndNext(double seconds, Target target, const std::string& easing) {
    auto next = std::make_shared<VelvaneTween>(targetOr(std::move(target)), seconds, easing);
    // Kept apart from completeFunc, so onComplete cannot overwrite the link. The closure owns the
    // next tween, which keeps the chain alive after the builder is gone.
    current_->internalCompleteFunc = [next] { addToClock(next); };
    current_ = next;
    return *this;
}

TweenBuilder& TweenBuilder::waitTimeAndNext(double wait, double seconds, Target target, const std::string& easing) {
    auto next = std::make_shared<VelvaneTween>(targetOr(std::move(target)), seconds, easing);
    // The delay is scheduled here, independently of play and of the preceding tween: with a wait
    // of 1, this link starts after one second even if its predecessor is still running.
    $d().delayFunc([next] { addToClock(next); }, wait);
    current_ = next;
    return *this;
}

std::shared_ptr<rt::Tween> TweenBuilder::play() {
    addToClock(first_);
    return first_;
}

}  // namespace velvane
