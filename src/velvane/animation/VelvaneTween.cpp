/*
 * Hooks two behaviours into the runtime's tween: a completion sequence through onComplete, set at
 * construction, and a colour animation through onUpdate, set by colorTo. colorTo splits the
 * present and goal colours into three channels, each with its own speed per second, and
 * updateColor advances them by the app timer and writes the packed result to the quad. Both hooks
 * capture the bare this pointer, so they are valid only while the tween object lives.
 */
#include "velvane/animation/VelvaneTween.h"

#include <random>

#include "runtime/anim/Juggler.h"
#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/display/Quad.h"

namespace velvane {

namespace {
uint32_t drawUid() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<uint32_t>(0, 0xFFFFFFFFu)(engine);
}
double nowMs() {
    rt::App* app = rt::App::current();
    // With no current app the clock stands at 0, so the elapsed time is 0 and the colours stay
    // put.
    return app ? app->getTimer() : 0;
}
}  // namespace

VelvaneTween::VelvaneTween(std::shared_ptr<rt::DisplayObject> target, double seconds, const std::string& easing)
    : rt::Tween(std::move(target), seconds, easing), uid_(drawUid()) {
    onComplete = [this] { onCompleted(); };
}

void VelvaneTween::onCompleted() {
    // The clock may hold the last reference; stay alive until both actions have run.
    auto keep = weak_from_this().lock();
    if (rt::Juggler* j = juggler()) j->remove(this);
    // Each action is copied before it runs, so one that reassigns its own member does not destroy
    // the function being executed.
    if (auto chain = internalCompleteFunc) chain();
    if (auto callback = completeFunc) callback();
}

void VelvaneTween::colorTo(uint32_t color) {
    auto* quad = dynamic_cast<rt::Quad*>(target().get());
    if (!quad) throw rt::Error("colorToはQuadのサブクラスのみに対応しています");
    goalColor_ = color & 0xFFFFFF;
    const uint32_t present = quad->color();
    const double seconds = totalTime();
    // Channels run from the high byte to the low one, with shifts 16, 8 and 0. Going from 0x000000
    // to 0xFF0000 in 2 s gives steps of 127.5, 0 and 0 per second.
    for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        goal_[c] = (goalColor_ >> shift) & 0xFF;
        current_[c] = (present >> shift) & 0xFF;
        // Over no time at all the goal is reached at once.
        step_[c] = seconds > 0 ? (goal_[c] - current_[c]) / seconds : 0;
    }
    if (!(seconds > 0)) {
        quad->setColor(goalColor_);
        for (int c = 0; c < 3; ++c) current_[c] = goal_[c];
    }
    lastColorMs_ = nowMs();
    onUpdate = [this] { updateColor(); };
}

void VelvaneTween::updateColor() {
    const double now = nowMs();
    const double elapsed = (now - lastColorMs_) / 1000.0;
    lastColorMs_ = now;
    if (step_[0] == 0 && step_[1] == 0 && step_[2] == 0) return;
    auto* quad = dynamic_cast<rt::Quad*>(target().get());
    if (!quad) return;
    uint32_t rgb = 0;
    for (int c = 0; c < 3; ++c) {
        double v = current_[c] + step_[c] * elapsed;
        // A late frame must not overshoot: 200 moving to 255 at 100 per second would reach 260
        // after 0.6 s and is held at 255.
        if (step_[c] > 0 && v > goal_[c]) v = goal_[c];
        if (step_[c] < 0 && v < goal_[c]) v = goal_[c];
        current_[c] = v;
        // Only the whole number is packed; the fraction stays in current_, so steps smaller than
        // one level per frame still add up.
        rgb |= (static_cast<uint32_t>(rt::toInt32(v)) & 0xFF) << (16 - 8 * c);
    }
    quad->setColor(rgb);
}

std::string VelvaneTween::toString() const {
    return "[VelvaneTween(" + rt::numberToString(static_cast<double>(uid_)) + ")]";
}

}  // namespace velvane
