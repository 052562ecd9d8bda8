/*
 * Lists the rooms on offer and carries out a purchase for the floor in floorNum, which the caller
 * sets before pushing the scene. initDisplay makes one row per available room, and a push on a row
 * leads through a question dialog to the purchase. The scene can be shown repeatedly: the scroll
 * position is saved in the user data whenever it is deactivated, and refresh updates the rows'
 * bonus marks after rooms change. Its textures are loaded by the constructor and released by
 * disposeScene.
 */
#include "purrloft/scenes/buy_room/BuyRoomScene.h"

#include <cmath>

#include "purrloft/Purrloft.h"
#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/TextureUtil_buy_room.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/util/StoredScroll.h"
#include "purrloft/ui/Headline.h"
#include "purrloft/ui/PartsFactory.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/controls/VerticalLayout.h"
#include "velvane/Director.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/NativeUi.h"

namespace purrloft {

BuyRoomScene::BuyRoomScene() { TextureUtil_buy_room::load(); }

void BuyRoomScene::initDisplay() {
    addChild(PartsFactory::crateSceneBgQuad());
    scrollContainer_ = std::make_shared<rt::controls::ScrollContainer>(SceneConst::VIEW_WIDTH, SceneConst::VIEW_HEIGHT);
    scrollContainer_->setY(SceneConst::VIEW_Y);
    scrollContainer_->setHorizontalScrollPolicy(rt::controls::ScrollPolicy::OFF);
    auto layout = std::make_shared<rt::controls::VerticalLayout>();
    layout->gap = 10;
    layout->paddingTop = 46;
    layout->paddingLeft = 14;
    layout->paddingBottom = 42;
    scrollContainer_->setLayout(layout);
    for (const RoomInfo* info : RoomInfoHolder::availableDatas()) {
        auto row = std::make_shared<RoomButton>(*info);
        // The row's handler keeps a pointer to the room data, so that data has to outlive the
        // scene.
        addSubscription(row->sigPush().add([this, info](const velvane::SpriteButtonPtr&) { onPushRoom(*info); }));
        buttons_.push_back(row);
        scrollContainer_->addChild(row);
    }
    addSubscription(scrollContainer_->addEventListener(rt::controls::ScrollContainer::SCROLL,
                                                       [this](rt::Event&) { refreshRowVisibility(); }));
    addChild(scrollContainer_);
    auto headline = std::make_shared<Headline>("部屋の購入");
    headline->setPosition(0, 38);
    addChild(headline);
    addChild(PartsFactory::createReturnButton());
}

void BuyRoomScene::initAfterDisplay() {
    // Runs once the rows are in place, since the stored position is checked against how far the
    // list can scroll. Without a usable value the list stays where it is.
    if (auto stored = StoredScroll::restore($ud().buyRoomLastVerticalScrollPosition,
                                             scrollContainer_->maxVerticalScrollPosition()))
        scrollContainer_->setVerticalScrollPosition(*stored);
    addSubscription(sigSceneDeactive().add([this](const velvane::ScenePtr&) {
        if (scrollContainer_) $ud().buyRoomLastVerticalScrollPosition = scrollContainer_->verticalScrollPosition();
    }));
}

void BuyRoomScene::refreshRowVisibility() {
    const double position = scrollContainer_->verticalScrollPosition();
    const double rowHeight = TextureUtil_buy_room::TX_button_bg()->height();
    for (const auto& row : buttons_) {
        // The distance from the top of the view to the row's upper edge, with the pivot taken off.
        // At scroll position 500 a row whose edge is at 880 gives 380 and is shown, while one at
        // 900 gives 400 and is hidden; above the view a row stays until a full row height has
        // passed.
        const double d = row->y() - row->pivotY() - position;
        row->setVisible(d >= -rowHeight && d <= 385);
    }
}

void BuyRoomScene::refresh() {
    for (const auto& row : buttons_) row->refreshBonus();
}

void BuyRoomScene::onPushRoom(const RoomInfo& info) {
    // The answer comes later through a callback, so the shared pointer keeps the scene alive until
    // then.
    const auto self = selfAs<BuyRoomScene>();
    velvane::NativeUi::showQuestionDialog("購入確認", info.roomName + "を購入しますか？", "はい", "いいえ", [self, &info] {
        const BuyResult result = $g().buyRoom(info, self->floorNum);
        // A refused purchase leaves both the list and the close-up open, so another room can be
        // chosen.
        if (!result.success) {
            velvane::NativeUi::toast("所持金がたりません。");
            return;
        }
        Purrloft::setLastBuyRoomPrice(result.buyRoomInfo->price);
        // Comes after the purchase, so the tower and the bonus marks are drawn from the new room
        // data.
        if (ApartScene::instance) ApartScene::instance->refreshFloor(self->floorNum);
        self->refresh();
        // Pops two scenes, this list and the close-up that pushed it, whose contents still show
        // the floor before the purchase.
        $d().popScene(velvane::SceneTransitionFactory::createSlideToRight(0.3), 2);
    });
}

void BuyRoomScene::disposeScene() {
    MyBaseScene::disposeScene();
    if (scrollContainer_) scrollContainer_->dispose();
    // The textures go last, after the scene and the rows that display them have been disposed.
    TextureUtil_buy_room::destroy();
}

}  // namespace purrloft
