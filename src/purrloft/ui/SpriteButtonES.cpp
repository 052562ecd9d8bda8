#include "purrloft/ui/SpriteButtonES.h"

#include <cmath>

#include "runtime/display/Touch.h"

namespace purrloft {

SpriteButtonES::SpriteButtonES(rt::DisplayObjectPtr upSprite, rt::DisplayObjectPtr downSprite)
    : velvane::SpriteButton(std::move(upSprite), std::move(downSprite)) {}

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
            const bool pressed = _isDown;
            reset();
            if (pressed && std::abs(touch.globalY - touchBeganY_) < PUSH_DISTANCE) _sigPush.dispatch(keep);
            break;
        }
        default: break;
    }
}

}  // namespace purrloft
