#pragma once
// The building screen: the tower in a vertical scroll view with the residents in their rooms.
// A tap on an unbuilt floor or on one with a resident opens its close-up; a tap on a built,
// empty floor houses a resident at once. Floors are added with gold; the room-count window and
// the share button sit at the top.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "purrloft/scenes/MyBaseScene.h"
#include "purrloft/scenes/apart/Building.h"
#include "velvane/delay/DelayedFunction.h"

namespace rt {
class Quad;
}
namespace rt::controls {
class ScrollContainer;
}

namespace purrloft {

class ApartNameText;
class FloorDetailScene;
class GameButton;
class RoomInfoWindow;

class ApartScene : public MyBaseScene {
public:
    static constexpr double HOUR = 3600000;
    static constexpr double DAY = 24 * HOUR;

    // The living scene, or null: set by the constructor, cleared by its own disposal.
    static inline ApartScene* instance = nullptr;

    // Loads the room atlas of the game in progress and "room2".
    ApartScene();
    ~ApartScene() override;

    void disposeScene() override;

    // Redraws the floor's room picture (a floor without a resident loses its figure).
    void refreshFloor(int32_t floorNum);
    // The floor's resident as newly housed, centred on x (-1: the room's start position).
    void refreshResident(int32_t floorNum, int32_t x);

    // Scroll over the seconds (0: at once) to y, by dy from where the view is, to the sky or
    // to the ground.
    void scrollTo(int32_t y, double seconds);
    void relativeScrollTo(int32_t dy, double seconds);
    void scrollToTop(double seconds);
    void scrollToBottom(double seconds);
    double verticalScrollPosition() const;
    double maxVerticalScrollPosition() const;

    // The add-floor flow: the cap's dialog, or the question and then the purchase.
    void onPushAddFloorButton();
    // Gives the floor detail a newly built purchase list.
    void refreshRoomShopScene();
    // A tap on the tower: the close-up or a move-in.
    void onTapFloor(const FloorSpritePtr& sprite, rt::Point touch);
    // The camera button's sentence.
    std::string shareText() const;

    const std::shared_ptr<Building>& building() const { return building_; }
    const std::shared_ptr<rt::controls::ScrollContainer>& scrollContainer() const { return scrollContainer_; }
    const std::shared_ptr<FloorDetailScene>& floorDetailScene() const { return floorDetailScene_; }
    const std::shared_ptr<rt::Quad>& darkQuad() const { return darkQuad_; }
    const std::shared_ptr<GameButton>& addFloorButton() const { return addFloorButton_; }
    const std::shared_ptr<ApartNameText>& apartNameText() const { return _apartNameText; }
    const std::shared_ptr<rt::DisplayObject>& infoButton() const { return infoButton_; }
    const std::shared_ptr<rt::DisplayObject>& cameraButton() const { return cameraButton_; }

protected:
    void initDisplay() override;
    void initAfterDisplay() override;

private:
    void initView();
    void setBuilding(std::shared_ptr<Building> building);
    void rebuildBuilding();
    void replaceBuilding(const std::shared_ptr<rt::Quad>& black);
    void showNewMark(const FloorSpritePtr& sprite);
    void testInterstitial();
    void openRoomInfoWindow();
    void onShare();
    void onActivate();
    void onDeactivate();
    // A delayed call that the scene's disposal cancels.
    void later(std::function<void()> call, double seconds);
    static std::string rentText();

    std::shared_ptr<rt::controls::ScrollContainer> scrollContainer_;
    std::shared_ptr<Building> building_;
    std::shared_ptr<FloorDetailScene> floorDetailScene_;
    std::shared_ptr<rt::Quad> darkQuad_;
    std::shared_ptr<GameButton> addFloorButton_;
    std::shared_ptr<ApartNameText> _apartNameText;
    std::shared_ptr<rt::DisplayObject> infoButton_;
    std::shared_ptr<rt::DisplayObject> cameraButton_;
    std::weak_ptr<RoomInfoWindow> roomInfoWindow_;
    std::vector<velvane::DelayedFunctionPtr> pending_;
    rt::ConnectionList buildingConnections_;
    bool disposed_ = false;
};

}  // namespace purrloft
