/*
 * Shows a reel built from the candidates of the floor's room and turns its result into a stay. A
 * push of the stop button locks the touches and stops the reel; once it rests, the game service
 * starts the stay, and 0.6 seconds later an alert names the resident. Closing the alert refreshes
 * the building, unlocks the touches and pops the scenes.
 */
#include "purrloft/scenes/slot/ResidentSlotScene.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/ResidentInfo.h"
#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/persistence/Floor.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/slot/SlotHelper.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/Headline.h"
#include "purrloft/ui/PartsFactory.h"
#include "velvane/Director.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/util/DateUtil.h"

namespace purrloft {

ResidentSlotScene::ResidentSlotScene(std::shared_ptr<Floor> floor) : floor_(std::move(floor)) {}

void ResidentSlotScene::initDisplay() {
    addChild(PartsFactory::crateSceneBgQuad());
    auto headline = std::make_shared<Headline>("住人の募集");
    headline->setPosition(0, 38);
    addChild(headline);
    addChild(velvane::TextFieldBuilder::build("Gを使って、各種レベルをあげれば\nもっとたくさんのGが稼げるようになるぞ。", 320, 100)
                 .fontName(BF_standard_font::name())
                 .fontSize(14)
                 .center()
                 .pos(0, 68)
                 .touchable(false)
                 .toTextField());
    // A room without a candidate list is treated as one with an empty list, which gives a reel
    // that never starts.
    const auto& candidates = floor_->roomInfo().residentCandidates;
    const std::vector<ResidentCandidate> list = candidates.value_or(std::vector<ResidentCandidate>{});
    slot_ = std::make_shared<ResidentSlot>(SlotHelper::createSlotIds(list), SlotHelper::createCharaIds(list));
    slot_->setPosition(70, 108);
    addChild(slot_);
    stopButton_ = std::make_shared<GameButton>("ストップ", 14, 160, 40);
    stopButton_->setPosition(80, 300);
    // A reel that never starts has nothing to stop on.
    stopButton_->setTouchable(!slot_->isEmpty());
    addSubscription(stopButton_->sigPush().add([this](const velvane::SpriteButtonPtr&) { stop(); }));
    addChild(stopButton_);
    addChild(PartsFactory::createReturnButton());
}

void ResidentSlotScene::stop() {
    // An empty reel never calls back, so going on would lock the touches with nothing to unlock
    // them.
    if (slot_->isEmpty() || slot_->isStopping()) return;
    stopButton_->setTouchable(false);
    setTouchable(false);
    const auto self = selfAs<ResidentSlotScene>();
    // The callback is built before stopSlot() answers, so the id travels in a shared holder: the
    // assignment fills it, and onStopped() gets it when the reel rests.
    auto id = std::make_shared<int32_t>(-1);
    *id = slot_->stopSlot([self, id] { self->onStopped(*id); });
}

void ResidentSlotScene::onStopped(int32_t residentId) {
    const ResidentInfo& resident = ResidentInfoHolder::getData(residentId);
    auto floor = $g().startStay(floor_->floorNum, resident);
    // The strong reference keeps the scene alive through the delay and until the alert is closed.
    const auto self = selfAs<ResidentSlotScene>();
    // Without a floor or a departure date the text stays empty and the alert shows a blank end of
    // the stay.
    const std::string until = floor && floor->depatureDate ? velvane::DateUtil::toMMDD_HHMM(*floor->depatureDate) : "";
    $d().delayFunc(
        [self, name = resident.name, until] {
            velvane::DialogUtil::alert("住人が決まりました", name + "が住むことになりました。\n滞在期間:" + until + "まで", [self] {
                if (ApartScene::instance) ApartScene::instance->refreshResident(self->floor_->floorNum, -1);
                self->setTouchable(true);
                $d().popScene(velvane::SceneTransitionFactory::createSlideToRight(0.3), 2);
            });
        },
        0.6);
}

}  // namespace purrloft
