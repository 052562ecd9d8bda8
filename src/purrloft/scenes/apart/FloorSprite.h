#pragma once
// One floor of the tower: the room picture of the floor's room kind. A short touch on it is a
// tap (sigPush with the stage point where it ended); a touch that travels 20 points up or down
// is a scroll and never becomes one.
#include <memory>

#include "runtime/base/Geom.h"
#include "runtime/display/Image.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class Floor;
class RoomInfo;

class FloorSprite : public velvane::VelvaneSprite {
public:
    using PushSignal = rt::Signal<const std::shared_ptr<FloorSprite>&, rt::Point>;

    // A touch ending closer than this to where it began (vertically) is a tap.
    static constexpr double TAP_DISTANCE = 15;
    // A touch that travels this far (vertically) is a scroll for good.
    static constexpr double SCROLL_DISTANCE = 20;

    // Holds the user data's own floor, so purchases and move-ins are seen without copying.
    explicit FloorSprite(std::shared_ptr<Floor> floor);

    // Sets the picture anew from the floor's current room kind.
    void refreshImage();

    const std::shared_ptr<Floor>& floor() const { return floor_; }
    const RoomInfo& info() const;
    // The sprite's top-left corner in stage coordinates.
    rt::Point globalPoint() const;
    const rt::ImagePtr& image() const { return image_; }
    PushSignal& sigPush() { return sigPush_; }

private:
    void onTouch(rt::TouchEvent& event);

    std::shared_ptr<Floor> floor_;
    rt::ImagePtr image_;
    bool isDown_ = false;
    double touchBeganY_ = 0;
    PushSignal sigPush_;
};

using FloorSpritePtr = std::shared_ptr<FloorSprite>;

}  // namespace purrloft
