/*
 * Turns raw touches into button signals: onTouch moves _isDown and dispatches, reset ends a press,
 * and refreshView swaps the child faces to match the flag. The flag therefore has to change before
 * refreshView is called.
 */
#include "velvane/display/button/SpriteButton.h"

#include "runtime/display/Touch.h"

namespace velvane {

SpriteButton::SpriteButton(rt::DisplayObjectPtr upSprite, rt::DisplayObjectPtr downSprite)
    : _upSprite(std::move(upSprite)), _downSprite(std::move(downSprite)) {
    sigRawTouch().add([this](rt::TouchEvent& event) { onTouch(event); });
    if (_upSprite) addChild(_upSprite);
}

void SpriteButton::replaceUpState(rt::DisplayObjectPtr sprite) {
    if (_upSprite) removeChild(_upSprite.get());
    _upSprite = std::move(sprite);
    if (_upSprite) addChild(_upSprite);
}

// Zero counts as unset, just as NaN does, so setButtonWidth(0) goes back to the width of the
// content.
double SpriteButton::buttonWidth() const {
    return !std::isnan(_buttonWidth) && _buttonWidth != 0 ? _buttonWidth : width();
}

double SpriteButton::buttonHeight() const {
    return !std::isnan(_buttonHeight) && _buttonHeight != 0 ? _buttonHeight : height();
}

rt::DisplayObject* SpriteButton::hitTest(rt::Point local) {
    if (!visible() || !touchable()) return nullptr;
    return VelvaneSprite::hitTest(local) ? this : nullptr;
}

// The parent checks make a repeated call harmless: a face already in place is not added again, and
// one already gone is not removed.
void SpriteButton::refreshView() {
    if (!_downSprite) return;
    const rt::DisplayObjectPtr& hide = _isDown ? _upSprite : _downSprite;
    const rt::DisplayObjectPtr& show = _isDown ? _downSprite : _upSprite;
    if (hide && hide->parent() == this) removeChild(hide.get());
    if (show && show->parent() != this) addChild(show);
}

void SpriteButton::onTouch(rt::TouchEvent& event) {
    const rt::Touch* found = event.getTouch(this);
    if (!found) return;
    const rt::Touch touch = *found;
    // A handler may drop the last owner of the button.
    const auto keep = selfAs<SpriteButton>();
    switch (touch.phase) {
        case rt::TouchPhase::BEGAN:
            _isDown = true;
            refreshView();
            _sigDown.dispatch(_upSprite);
            break;
        case rt::TouchPhase::MOVED: {
            // With the left edge at 100 and a margin of 10, a touch at x 90 keeps the press and
            // one at 89 ends it.
            const rt::Rectangle b = getBounds(nullptr);
            const double margin = MAX_DRAG_DIST;
            if (touch.globalX < b.left() - margin || touch.globalY < b.top() - margin ||
                touch.globalX > b.right() + margin || touch.globalY > b.bottom() + margin)
                reset();
            break;
        }
        case rt::TouchPhase::ENDED:
            // A drag that cancelled the press has cleared the flag, so its release sends no push.
            // reset runs first so that push handlers find the button already up.
            if (_isDown) {
                reset();
                _sigPush.dispatch(keep);
            }
            break;
        default:
            break;
    }
}

void SpriteButton::reset() {
    _sigUp.dispatch(_upSprite);
    _isDown = false;
    refreshView();
}

}  // namespace velvane
