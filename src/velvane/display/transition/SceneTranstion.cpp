/*
 * Puts a linear tween for a transition on the current app's juggler and, when it ends, clears the
 * target's tweens from there.
 */
#include "velvane/display/transition/SceneTranstion.h"

#include "runtime/anim/Tween.h"
#include "runtime/app/App.h"
#include "runtime/display/DisplayObject.h"

namespace velvane {

void SceneTranstion::playTween(const std::shared_ptr<rt::DisplayObject>& target, double seconds,
                               const std::vector<std::pair<std::string, double>>& properties) {
    rt::App* app = rt::App::current();
    // Without an app or a target the call does nothing, so callers may pass an empty scene
    // pointer.
    if (!app || !target) return;
    auto tween = std::make_shared<rt::Tween>(target, seconds, "linear");
    for (const auto& [name, value] : properties) tween->animate(name, value);
    // The callback captures the bare address, so it adds no owner of the target.
    rt::DisplayObject* raw = target.get();
    tween->onComplete = [raw] {
        if (rt::App* current = rt::App::current()) current->juggler().removeTweens(raw);
    };
    app->juggler().add(tween);
}

}  // namespace velvane
