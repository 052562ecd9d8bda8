#pragma once
// The room purchase list: every room kind of the game in progress as a scrolling column of rows;
// a confirmed purchase with enough gold puts the kind on the floor and returns straight to the
// building. The list remembers how far it was scrolled, also across launches.
#include <cstdint>
#include <memory>
#include <vector>

#include "purrloft/scenes/MyBaseScene.h"
#include "purrloft/scenes/buy_room/RoomButton.h"

namespace rt::controls {
class ScrollContainer;
}

namespace purrloft {

class BuyRoomScene : public MyBaseScene {
public:
    // Loads the "buy_room" atlas, which stays until the scene is disposed.
    BuyRoomScene();

    // The floor (from 1) the next purchase is for.
    int32_t floorNum = 1;

    // Every row's badge and rent line follow the current counts.
    void refresh();
    // The purchase flow of a row: the question, then the purchase.
    void onPushRoom(const RoomInfo& info);
    void disposeScene() override;

    const std::shared_ptr<rt::controls::ScrollContainer>& scrollContainer() const { return scrollContainer_; }
    const std::vector<RoomButtonPtr>& buttons() const { return buttons_; }

protected:
    void initDisplay() override;
    void initAfterDisplay() override;

private:
    void refreshRowVisibility();

    std::shared_ptr<rt::controls::ScrollContainer> scrollContainer_;
    std::vector<RoomButtonPtr> buttons_;
};

}  // namespace purrloft
