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
            _isDown = true;
            refreshView();
            _sigDown.dispatch(_upSprite);
            break;
        case rt::TouchPhase::MOVED: {
            const rt::Rectangle b = getBounds(nullptr);
            const double margin = MAX_DRAG_DIST;
            if (touch.globalX < b.left() - margin || touch.globalY < b.top() - margin ||
                touch.globalX > b.right() + margin || touch.globalY > b.bottom() + margin)
                reset();
            if (std::abs(touch.globalY - touchBeganY_) >= RELEASE_DISTANCE) reset();
            break;
        }
        case rt::TouchPhase::ENDED:
            if (_isDown) {
                reset();
                if (std::abs(touch.globalY - touchBeganY_) < PUSH_DISTANCE) _sigPush.dispatch(keep);
            } else {
                reset();
            }
            break;
        default: break;
    }
}

}  // namespace purrloft
