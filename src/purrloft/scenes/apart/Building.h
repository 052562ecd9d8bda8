#pragma once
// The tower of the apartment scene: from the top the sky, the roof, one room picture per floor
// from the highest floor down to floor 1 with a strip under each, the entrance and the ground,
// every piece enlarged by 1.333. It turns a short touch on a floor into sigTapFloor, shows only
// the floors in the visible band of its scroll view and keeps one resident slot per floor.
#include <cstdint>
#include <memory>
#include <vector>

#include "purrloft/scenes/apart/CharaHelper.h"
#include "purrloft/scenes/apart/FloorSprite.h"
#include "runtime/anim/VectorAnimBundle.h"
#include "runtime/display/Image.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class Floor;

class Building : public velvane::VelvaneSprite {
public:
    using TapSignal = rt::Signal<const FloorSpritePtr&, rt::Point>;

    // Each floor takes a band of this height; the highest floor's picture starts at FLOORS_Y.
    static constexpr int FLOOR_BAND = 130;
    static constexpr int FLOORS_Y = 299;
    // The height of the scroll view the tower is shown in.
    static constexpr int VIEW_HEIGHT = 357;

    explicit Building(const std::vector<std::shared_ptr<Floor>>& floors);
    ~Building() override;

    // Redraws the floor's room picture; a floor without a resident loses its figure.
    void refreshFloor(int32_t floorNum);
    // Re-creates the floor's resident as newly housed, centred on x (-1: the room's start).
    void refreshResident(int32_t floorNum, int32_t x);
    // Creates the figure of every floor that has a resident (the bundle is not read: the
    // resident actions take the loaded one).
    void initChara(const rt::VectorAnimBundlePtr& bundle = nullptr);
    void sleep();
    void wakeup();
    void disposeActor();

    // Shows the floors whose band lies in the view scrolled to that position, hides the others
    // and registers only the residents of the floors shown.
    void refreshVisible(double scrollPosition);

    TapSignal& sigTapFloor() { return sigTapFloor_; }
    const std::vector<FloorSpritePtr>& floorSprites() const { return floorSprites_; }
    const std::vector<rt::ImagePtr>& boarderImage() const { return boarderImage_; }
    const std::shared_ptr<velvane::VelvaneSprite>& roomLayer() const { return roomLayer_; }
    const std::shared_ptr<velvane::VelvaneSprite>& charaLayer() const { return charaLayer_; }
    CharaHelper* charaHelper() const { return charaHelper_.get(); }
    // The tower's whole height.
    double buildingHeight() const { return currentY_; }

private:
    void addRoomContent(const rt::DisplayObjectPtr& piece, int advance, int offset = 0);
    bool valid(int32_t floorNum) const;

    std::vector<FloorSpritePtr> floorSprites_;
    std::vector<rt::ImagePtr> boarderImage_;
    std::shared_ptr<velvane::VelvaneSprite> roomLayer_;
    std::shared_ptr<velvane::VelvaneSprite> charaLayer_;
    int currentY_ = 0;
    std::unique_ptr<CharaHelper> charaHelper_;
    TapSignal sigTapFloor_;
    rt::ConnectionList connections_;
    rt::Connection scrollConnection_;
};

}  // namespace purrloft
