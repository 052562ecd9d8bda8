/*
 * Shows a floor's room picture and tells taps from scrolls by vertical travel alone. The
 * constructor routes raw touches to onTouch, which notes the start height, gives up the tap once
 * the finger has moved too far, and dispatches sigPush at the end if the touch still counts. The
 * picture does not follow the floor by itself: refreshImage has to be called after the room kind
 * changes.
 */
#include "purrloft/scenes/apart/FloorSprite.h"

#include <cmath>

#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/persistence/Floor.h"
#include "purrloft/resources/TextureRoomHelper.h"
#include "runtime/display/Touch.h"

namespace purrloft {

FloorSprite::FloorSprite(std::shared_ptr<Floor> floor) : floor_(std::move(floor)) {
    image_ = std::make_shared<rt::Image>(TextureRoomHelper::getTexture(info().textureName));
    addChild(image_);
    sigRawTouch().add([this](rt::TouchEvent& event) { onTouch(event); });
}

const RoomInfo& FloorSprite::info() const { return floor_->roomInfo(); }

rt::Point FloorSprite::globalPoint() const { return localToGlobal({0, 0}); }

void FloorSprite::refreshImage() {
    image_->setTexture(TextureRoomHelper::getTexture(info().textureName));
    image_->readjustSize();
}

void FloorSprite::onTouch(rt::TouchEvent& event) {
    if (event.touches().empty()) return;
    // Only the first touch of an event is followed; further fingers are ignored.
    const rt::Touch touch = event.touches().front();
    switch (touch.phase) {
        case rt::TouchPhase::BEGAN:
            touchBeganY_ = touch.globalY;
            isDown_ = true;
            break;
        case rt::TouchPhase::MOVED:
            // The flag is not set again within the touch, so moving 25 points away and back to the
            // start still gives no tap.
            if (std::abs(touch.globalY - touchBeganY_) >= SCROLL_DISTANCE) isDown_ = false;
            break;
        case rt::TouchPhase::ENDED: {
            // The two distances leave a band between them: a touch ending 17 points away was never
            // a scroll, yet it is no tap either.
            const bool tap = isDown_ && std::abs(touch.globalY - touchBeganY_) < TAP_DISTANCE;
            isDown_ = false;
            if (tap) {
                // Holds the sprite for the whole dispatch, even if a listener removes it from the
                // display.
                const auto keep = selfAs<FloorSprite>();
                sigPush_.dispatch(keep, {touch.globalX, touch.globalY});
            }
            break;
        }
        default: break;
    }
}

}  // namespace purrloft
