#pragma once
// Fluent chains of property tweens on the shared animation clock:
//   TweenBuilder::build(0.25, t).scaleTo(2).waitCompleteAndNext(0.15).scaleTo(1).play();
// Property and callback calls act on the last tween appended.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/anim/Tween.h"

namespace rt {
class DisplayObject;
}

namespace velvane {

class VelvaneTween;

class TweenBuilder {
    struct Key {
        explicit Key() = default;
    };

public:
    using Target = std::shared_ptr<rt::DisplayObject>;

    static TweenBuilder build(double seconds, Target target, const std::string& easing = "linear");

    // Construction other than through build fails.
    TweenBuilder();
    TweenBuilder(Key, double seconds, Target target, const std::string& easing);

    TweenBuilder& fadeTo(double alpha);
    TweenBuilder& moveTo(double x, double y);
    TweenBuilder& scaleTo(double scale);
    // Throws at once when the target is not a coloured rectangle.
    TweenBuilder& colorTo(uint32_t color);
    TweenBuilder& animate(const std::string& property, double endValue);
    // The current tween's callback; a later call replaces it.
    TweenBuilder& onComplete(std::function<void()> callback);
    // Appends a tween that starts when the current one completes. Without a target, the last
    // explicit target.
    TweenBuilder& waitCompleteAndNext(double seconds, Target target = nullptr, const std::string& easing = "linear");
    // Appends a tween that starts `wait` seconds of frame time after this call.
    TweenBuilder& waitTimeAndNext(double wait, double seconds, Target target = nullptr,
                                  const std::string& easing = "linear");
    // Starts the chain; remove the tween from the clock to cancel it.
    std::shared_ptr<rt::Tween> play();

private:
    Target targetOr(Target target);

    std::shared_ptr<VelvaneTween> first_;
    std::shared_ptr<VelvaneTween> current_;
    Target lastTarget_;
};

}  // namespace velvane
