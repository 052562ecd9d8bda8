/*
 * Builds the close-up once and refills it for whichever floor is passed to refreshView.
 * initDisplay lays out the fixed parts, initAfterDisplay adds the figure layer, the buttons and
 * the purchase list, and refreshView then sets the texts, the picture, the figure and the buttons
 * that fit the floor. The button handlers act on the floor kept by the last refreshView and do
 * nothing before the first one. Buying and looking for a resident push a further scene, while
 * destroying a room changes the game data, updates the other views and pops this scene.
 */
#include "purrloft/scenes/apart/FloorDetailScene.h"

#include <string>

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/persistence/Floor.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/resources/TextureRoomHelper.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/scenes/apart/ApartConst.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/buy_room/BuyRoomScene.h"
#include "purrloft/scenes/slot/ResidentSlotScene.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/PartsFactory.h"
#include "purrloft/ui/PropertyLabel.h"
#include "purrloft/util/GoldUtil.h"
#include "runtime/base/Text.h"
#include "runtime/display/Quad.h"
#include "velvane/Director.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/NativeUi.h"

namespace purrloft {

namespace {

// The width is also the span that centred text is centred in, so the title passes x 0 and 320
// while left-aligned values start at 76, beside their labels.
rt::TextFieldPtr infoText(const std::string& text, double x, double y, uint32_t width, uint32_t color, bool centred) {
    auto builder = velvane::TextFieldBuilder::build(text, width, 28);
    builder.fontName(BF_standard_font::name()).fontSize(14).color(color).pos(x, y).touchable(false);
    if (centred) builder.center();
    return builder.toTextField();
}

rt::ImagePtr roomPiece(const rt::TexturePtr& texture, double y) {
    auto image = std::make_shared<rt::Image>(texture);
    image->setY(y);
    image->setScale(ApartConst::ROOM_SCALE);
    image->setTouchable(false);
    return image;
}

// A negative x centres the button: in a view 320 wide, a width of 160 gives x 80. The paired
// buttons are placed by hand, 20 to 150 and 170 to 300, which leaves a gap of 20 between them.
std::shared_ptr<GameButton> button(const std::string& label, double width, double x) {
    auto b = std::make_shared<GameButton>(label, 14, width, 40);
    b->setPosition(x < 0 ? (SceneConst::VIEW_WIDTH - width) / 2 : x, 270);
    return b;
}

}  // namespace

FloorDetailScene::FloorDetailScene() = default;

void FloorDetailScene::initDisplay() {
    addChild(PartsFactory::crateSceneBgQuad());
    auto band = std::make_shared<rt::Quad>(320, 26, 0x333333);
    band->setY(SceneConst::VIEW_Y);
    band->setTouchable(false);
    addChild(band);
    roomImage_ = roomPiece(TextureRoomHelper::TX_01simple(), ApartConst::ROOM_Y);
    addChild(roomImage_);
    // Added after the room picture, so the border is drawn over it.
    addChild(roomPiece(TextureRoomHelper::TX_border(), ApartConst::BORDER_Y));
    tfFloorAndRoomName_ = infoText("", 0, 31, 320, 0xFFFFFF, true);
    addChild(tfFloorAndRoomName_);
    auto rentLabel = std::make_shared<PropertyLabel>("家賃", 0x66CCFF, 60);
    rentLabel->setPosition(8, 195);
    addChild(rentLabel);
    tfRent_ = infoText("", 76, 197, 320, INFO_COLOR, false);
    addChild(tfRent_);
    auto residentLabel = std::make_shared<PropertyLabel>("住人", 0x7FE54C, 60);
    residentLabel->setPosition(8, 230);
    addChild(residentLabel);
    tfResident_ = infoText("なし", 76, 232, 320, INFO_COLOR, false);
    addChild(tfResident_);
    bonusImage_ = std::make_shared<rt::Image>(TextureCommonHelper::TX_bonus3());
    bonusImage_->setY(198);
    bonusImage_->setVisible(false);
    addChild(bonusImage_);
    addChild(PartsFactory::createReturnButton());
}

void FloorDetailScene::initAfterDisplay() {
    // The figure gets its own layer on top of everything initDisplay added, and refreshView can
    // clear that layer without touching the rest.
    charaLayer_ = std::make_shared<rt::Sprite>();
    addChild(charaLayer_);
    charaHelper_ = std::make_unique<CharaHelper>(charaLayer_, 1);
    // The buttons are made and wired here but not added to the display; refreshView adds those
    // that suit the floor.
    btnBuyRoom_ = button("部屋を購入", 160, -1);
    btnFindResident_ = button("住人を募集", 130, 170);
    btnDestroyRoomLeft_ = button("部屋を解体", 130, 20);
    btnDestroyRoomCenter_ = button("部屋を解体", 140, -1);
    addSubscription(btnBuyRoom_->sigPush().add([this](const velvane::SpriteButtonPtr&) { onBuyRoom(); }));
    addSubscription(btnFindResident_->sigPush().add([this](const velvane::SpriteButtonPtr&) { onFindResident(); }));
    // Both destroy buttons do the same thing; they differ in width and place, one standing beside
    // the recruit button and the other alone in the centre.
    for (const auto& destroy : {btnDestroyRoomLeft_, btnDestroyRoomCenter_})
        addSubscription(destroy->sigPush().add([this](const velvane::SpriteButtonPtr&) { onDestroyRoom(); }));
    // Once the scene is no longer active its actor must not go on being updated. The next
    // refreshView makes a fresh one.
    addSubscription(sigSceneDeactive().add([this](const velvane::ScenePtr&) { charaHelper_->removeAllActor(); }));
    refreshRoomShopScene();
}

void FloorDetailScene::refreshRoomShopScene() {
    if (buyRoomScene_) buyRoomScene_->disposeScene();
    buyRoomScene_ = velvane::make<BuyRoomScene>();
    // The same list is pushed again for later purchases, so it must outlive being popped; this
    // scene disposes it instead, here on replacement and in disposeScene.
    buyRoomScene_->setAutoDispose(false);
}

void FloorDetailScene::refreshView(const std::shared_ptr<Floor>& floor, const rt::VectorAnimBundlePtr&) {
    floor_ = floor;
    const RoomInfo& room = floor->roomInfo();
    roomImage_->setTexture(TextureRoomHelper::getTexture(room.textureName));
    // Changing the texture does not by itself fit the image to the new picture's size.
    roomImage_->readjustSize();
    // Clears the whole layer, then refresh drops the old actor of slot 0 and makes the new one,
    // registered at once and standing at the room's start position because x is -1.
    charaLayer_->removeChildren();
    charaHelper_->refresh(0, *floor, ApartConst::ROOM_Y, true, false, -1);
    tfFloorAndRoomName_->setText(std::to_string(floor->floorNum) + "F " + room.roomName);
    const std::string rent = GoldUtil::createGoldStr(room.getRent()) + " G/秒";
    tfRent_->setText(rent);
    tfResident_->setText(floor->residentName());

    // All four come off first, so whatever the previous floor showed, only the buttons of the
    // present state remain.
    for (const auto& b : {btnBuyRoom_, btnFindResident_, btnDestroyRoomLeft_, btnDestroyRoomCenter_}) b->removeFromParent();
    // Room id 0 stands for a floor without a room: it can only be bought. A room without a
    // resident can be destroyed or let, and an occupied one can only be destroyed.
    if (room.id == 0) {
        addChild(btnBuyRoom_);
    } else if (!floor->isResident()) {
        addChild(btnDestroyRoomLeft_);
        addChild(btnFindResident_);
    } else {
        addChild(btnDestroyRoomCenter_);
    }

    // A floor without a room gets no badge, and a null texture from the room hides it as well.
    auto badge = room.id != 0 ? room.getBonusTexture() : nullptr;
    bonusImage_->setVisible(badge != nullptr);
    if (badge) {
        bonusImage_->setTexture(badge);
        bonusImage_->readjustSize();
        // Places the badge behind the rent by estimating 9 points for each UTF-16 unit: a rent
        // text of 7 units gives 76 + 63 + 26 = 165.
        bonusImage_->setX(76 + 9 * static_cast<double>(rt::utf16Length(rent)) + 26);
    }
}

void FloorDetailScene::onBuyRoom() {
    if (!floor_) return;
    // One list serves every floor, so the floor number has to be set before each push.
    buyRoomScene_->floorNum = floor_->floorNum;
    $d().pushScene(buyRoomScene_, velvane::SceneTransitionFactory::createSlideToLeft(0.3));
}

void FloorDetailScene::onDestroyRoom() {
    if (!floor_) return;
    const int32_t n = floor_->floorNum;
    // The data changes first, because the tower and the purchase list are redrawn from it in the
    // next steps. The tower is skipped when no apartment scene exists.
    $g().destroyRoom(n);
    if (ApartScene::instance) ApartScene::instance->refreshFloor(n);
    buyRoomScene_->refresh();
    velvane::NativeUi::toast("部屋を解体しました");
    $d().popScene(velvane::SceneTransitionFactory::createSlideToRight(0.3));
}

void FloorDetailScene::onFindResident() {
    if (!floor_) return;
    $d().pushScene(velvane::make<ResidentSlotScene>(floor_), velvane::SceneTransitionFactory::createSlideToLeft(0.3));
}

void FloorDetailScene::disposeScene() {
    MyBaseScene::disposeScene();
    // The helper and the list exist only after initAfterDisplay has run, so a scene disposed
    // before that skips both.
    if (charaHelper_) charaHelper_->removeAllActor();
    if (buyRoomScene_) buyRoomScene_->disposeScene();
}

}  // namespace purrloft
