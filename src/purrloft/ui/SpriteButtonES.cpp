/*
 * Tells a push from a scroll by comparing a touch's height on the stage with where it began, on
 * top of the base button's handling of the press. The end of a touch is not passed to the base:
 * the button is reset and the push signal sent from here. Subclasses that call shrinkWhilePressed
 * also get a short scale tween on the down and up signals.
 */
#include "purrloft/ui/SpriteButtonES.h"

#include <cmath>

#include "runtime/anim/Tween.h"
#include "runtime/app/App.h"
#include "runtime/display/Touch.h"
#include "velvane/animation/TweenBuilder.h"

namespace purrloft {

SpriteButtonES::SpriteButtonES(rt::DisplayObjectPtr upSprite, rt::DisplayObjectPtr downSprite)
    : velvane::SpriteButton(std::move(upSprite), std::move(downSprite)) {}

void SpriteButtonES::shrinkWhilePressed() {
    sigDown().add([this](const rt::DisplayObjectPtr&) {
        // Moving the pivot alone would shift the button by half its size, so the position moves by
        // the same amount: a 100 by 40 button at (0, 0) goes to (50, 20) and looks unmoved. The
        // flag stops later presses from shifting it again.
        if (!isPivotCenter_) {
            isPivotCenter_ = true;
            const double w = width() / 2, h = height() / 2;
            setPivotX(w);
            setPivotY(h);
            setX(x() + w);
            setY(y() + h);
        }
        scaleTo(0.95);
    });
    sigUp().add([this](const rt::DisplayObjectPtr&) { scaleTo(1); });
}

void SpriteButtonES::scaleTo(double scale) {
    // A quick release can come while the shrink tween still runs; that one is removed first so
    // that two tweens do not fight over the scale.
    if (auto running = curTween_.lock())
        if (rt::App* app = rt::App::current()) app->juggler().remove(running.get());
    curTween_ = velvane::TweenBuilder::build(0.05, selfAs<SpriteButtonES>()).scaleTo(scale).play();
}

void SpriteButtonES::onTouch(rt::TouchEvent& event) {
    const rt::Touch* found = event.getTouch(this);
    if (!found) return;
    const rt::Touch touch = *found;
    // A handler may drop the last owner of the button.
    const auto keep = selfAs<SpriteButtonES>();
    switch (touch.phase) {
        case rt::TouchPhase::BEGAN:
            touchBeganY_ = touch.globalY;
            velvane::SpriteButton::onTouch(event);
            break;
        case rt::TouchPhase::MOVED:
            // The base lets go of a touch that strays outside the bounds.
            velvane::SpriteButton::onTouch(event);
            if (std::abs(touch.globalY - touchBeganY_) >= RELEASE_DISTANCE) reset();
            break;
        case rt::TouchPhase::ENDED: {
            // Read before reset() so that it shows the state at the moment of release. A drag of
            // 17 points is too short to release the press in the MOVED case, yet too long to push
            // here.
            const bool pressed = _isDown;
            reset();
            if (pressed && std::abs(touch.globalY - touchBeganY_) < PUSH_DISTANCE) _sigPush.dispatch(keep);
            break;
        }
        default: break;
    }
}

}  // namespace purrloft
