#pragma once
// The close-up of one floor: the room picture with the resident's figure, the floor number and
// room name, the rent with the same-kind badge and the resident's name, and the buttons for the
// floor's state (buy a room, destroy it, look for a resident). The apartment scene builds one
// and refreshes it before each push; it owns the room purchase list.
#include <memory>

#include "purrloft/scenes/MyBaseScene.h"
#include "purrloft/scenes/apart/CharaHelper.h"
#include "runtime/anim/VectorAnimBundle.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"

namespace purrloft {

class BuyRoomScene;
class Floor;
class GameButton;

class FloorDetailScene : public MyBaseScene {
public:
    static constexpr uint32_t INFO_COLOR = 0x471C01;

    FloorDetailScene();

    // Shows the floor (the bundle is not read: the resident actions take the loaded one).
    void refreshView(const std::shared_ptr<Floor>& floor, const rt::VectorAnimBundlePtr& bundle = nullptr);
    // Replaces the purchase list by a newly built one.
    void refreshRoomShopScene();
    // Disposes the purchase list too.
    void disposeScene() override;

    const std::shared_ptr<rt::Sprite>& charaLayer() const { return charaLayer_; }
    CharaHelper& charaHelper() { return *charaHelper_; }
    const std::shared_ptr<BuyRoomScene>& buyRoomScene() const { return buyRoomScene_; }
    const std::shared_ptr<Floor>& floor() const { return floor_; }
    const rt::ImagePtr& roomImage() const { return roomImage_; }
    const rt::ImagePtr& bonusImage() const { return bonusImage_; }
    const rt::TextFieldPtr& tfFloorAndRoomName() const { return tfFloorAndRoomName_; }
    const rt::TextFieldPtr& tfRent() const { return tfRent_; }
    const rt::TextFieldPtr& tfResident() const { return tfResident_; }
    const std::shared_ptr<GameButton>& btnBuyRoom() const { return btnBuyRoom_; }
    const std::shared_ptr<GameButton>& btnFindResident() const { return btnFindResident_; }
    const std::shared_ptr<GameButton>& btnDestroyRoomLeft() const { return btnDestroyRoomLeft_; }
    const std::shared_ptr<GameButton>& btnDestroyRoomCenter() const { return btnDestroyRoomCenter_; }

protected:
    void initDisplay() override;
    void initAfterDisplay() override;

private:
    void onBuyRoom();
    void onDestroyRoom();
    void onFindResident();

    rt::ImagePtr roomImage_;
    rt::TextFieldPtr tfFloorAndRoomName_;
    rt::TextFieldPtr tfRent_;
    rt::TextFieldPtr tfResident_;
    rt::ImagePtr bonusImage_;
    std::shared_ptr<GameButton> btnBuyRoom_;
    std::shared_ptr<GameButton> btnFindResident_;
    std::shared_ptr<GameButton> btnDestroyRoomLeft_;
    std::shared_ptr<GameButton> btnDestroyRoomCenter_;
    std::shared_ptr<Floor> floor_;
    std::shared_ptr<rt::Sprite> charaLayer_;
    std::unique_ptr<CharaHelper> charaHelper_;
    std::shared_ptr<BuyRoomScene> buyRoomScene_;
};

}  // namespace purrloft
