#pragma once
// The room-count window laid over the tower: for each room kind of the game in progress its
// icon and the number of floors built with it, and a native hint below. A push anywhere on it
// closes it. Its native hint goes with it however it leaves the stage.
#include <memory>

#include "velvane/display/button/SpriteButton.h"

namespace velvane {
class XStaticStageText;
}

namespace purrloft {

class RoomInfoWindow : public velvane::SpriteButton {
public:
    static constexpr const char* HINT = "同じ部屋をいくつか作ると家賃が上がるよ";

    // Built from the room counts of this moment.
    RoomInfoWindow();
    ~RoomInfoWindow() override;

    // Disposes the native hint and takes it away; later calls do nothing.
    void disposeHint();

    const std::shared_ptr<velvane::XStaticStageText>& xStageText() const { return xStageText_; }
    const std::shared_ptr<rt::Sprite>& iconContainer() const { return iconContainer_; }
    const std::shared_ptr<rt::Sprite>& textContainer() const { return textContainer_; }

private:
    std::shared_ptr<velvane::XStaticStageText> xStageText_;
    std::shared_ptr<rt::Sprite> iconContainer_;
    std::shared_ptr<rt::Sprite> textContainer_;
};

}  // namespace purrloft
