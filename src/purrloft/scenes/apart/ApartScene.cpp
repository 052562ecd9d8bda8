/*
 * Runs the tower screen: a scrolling Building with buttons laid over it, and the reactions to taps
 * on its floors. The constructor loads the atlases, initAfterDisplay() sets up listeners and the
 * detail scene, and initView() builds the visible parts once the scene is on the stage. A tap
 * either opens the floor's detail scene or moves a resident in. Adding a floor replaces the whole
 * Building behind a black fade. Callbacks that can outlive the scene hold it weakly, and
 * disposeScene() disarms the delayed calls still pending.
 */
#include "purrloft/scenes/apart/ApartScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "purrloft/Purrloft.h"
#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/gamedata/ResidentInfo.h"
#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/model/persistence/Floor.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/resources/TextureRoomHelper.h"
#include "purrloft/resources/TextureUtil_room2.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/scenes/apart/ApartNameText.h"
#include "purrloft/scenes/apart/FloorDetailScene.h"
#include "purrloft/scenes/apart/RoomInfoWindow.h"
#include "purrloft/share/ScreenShotDialog.h"
#include "purrloft/tutorial/TutorialManager.h"
#include "purrloft/ui/AddResidentEffect.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/util/GoldUtil.h"
#include "purrloft/util/StoredScroll.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/controls/VerticalLayout.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "tovaro/Platform.h"
#include "tovaro/ad/AdmobInterstitialHelper.h"
#include "tovaro/capability/Capability.h"
#include "tovaro/capability/CapabilityLevel.h"
#include "tovaro/capability/CapabilityService.h"
#include "tovaro/level/UserLevel.h"
#include "tovaro/path/PlatformWebUrl.h"
#include "velvane/Director.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/button/ImageButton.h"
#include "velvane/display/helper/QuadUtil.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

void playSe(const SoundHolder::SoundPtr& sound) { velvane::XSoundManager::instance().playSe(sound); }

}  // namespace

ApartScene::ApartScene() {
    // Both atlases stay loaded until disposeScene() releases them.
    TextureRoomHelper::load();
    TextureUtil_room2::load();
}

ApartScene::~ApartScene() {
    // Another scene may have taken over the static pointer, so it is cleared only while it still
    // points here.
    if (instance == this) instance = nullptr;
}

void ApartScene::initDisplay() {
    auto sky = velvane::QuadUtil::createVerticalGradation(320, 357, 0x2096FF, 0xC1F1F5);
    sky->setY(SceneConst::VIEW_Y);
    sky->setTouchable(false);
    addChild(sky);
}

void ApartScene::initAfterDisplay() {
    // The view waits for the stage, so building_ and scrollContainer_ are null until then; the
    // methods that may be called earlier test for that.
    sigAddedToStage().addOnce([this](rt::Event&) { initView(); });
    darkQuad_ = std::make_shared<rt::Quad>(320, 120, 0x000000);
    darkQuad_->setAlpha(0.5);
    darkQuad_->setTouchable(false);
    floorDetailScene_ = velvane::make<FloorDetailScene>();
    // The same detail scene is pushed again for later taps, so it must survive being left;
    // disposeScene() disposes it by hand.
    floorDetailScene_->setAutoDispose(false);
    addSubscription(sigSceneDeactive().add([this](const velvane::ScenePtr&) { onDeactivate(); }));
    addSubscription(sigSceneActive().add([this](const velvane::ScenePtr&) { onActivate(); }));
    instance = this;
}

void ApartScene::initView() {
    scrollContainer_ = std::make_shared<rt::controls::ScrollContainer>(SceneConst::VIEW_WIDTH, SceneConst::VIEW_HEIGHT);
    scrollContainer_->setY(SceneConst::VIEW_Y);
    scrollContainer_->setHorizontalScrollPolicy(rt::controls::ScrollPolicy::OFF);
    scrollContainer_->setHasElasticEdges(false);
    scrollContainer_->setLayout(std::make_shared<rt::controls::VerticalLayout>());
    setBuilding(std::make_shared<Building>($ud().apartment->floors));
    addChild(scrollContainer_);
    // Comes after setBuilding(), because the limit passed in is worked out from the building's
    // height. Without a restored value the container keeps its starting position.
    if (auto stored = StoredScroll::restore($ud().apartLastVerticalScrollPosition, maxVerticalScrollPosition()))
        scrollContainer_->setVerticalScrollPosition(*stored);

    addFloorButton_ = std::make_shared<GameButton>("フロア増築", 12, 96, 30);
    addFloorButton_->setPosition(SceneConst::VIEW_WIDTH - 96 - 6, SceneConst::VIEW_Y + 6);
    addSubscription(addFloorButton_->sigPush().add([this](const velvane::SpriteButtonPtr&) { onPushAddFloorButton(); }));
    addChild(addFloorButton_);

    auto info = std::make_shared<velvane::ImageButton>("room_info", TextureCommonHelper::TX_button_info());
    info->setPosition(6, SceneConst::VIEW_Y + 6);
    addSubscription(info->sigTouch().add([this](const velvane::VelvaneButtonPtr&) {
        playSe(SoundHolder::getPushButton());
        openRoomInfoWindow();
    }));
    infoButton_ = info;
    addChild(info);
    auto camera = std::make_shared<velvane::ImageButton>("camera", TextureCommonHelper::TX_icon_camera());
    camera->setPosition(info->x() + info->width() + 8, SceneConst::VIEW_Y + 6);
    addSubscription(camera->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { onShare(); }));
    cameraButton_ = camera;
    addChild(camera);

    building_->initChara(CharaAnimBundleHolder::charaBundle());

    const UserData& ud = $ud();
    // The name is shown only after the first tutorial and when it is not empty. Its alpha of 0 is
    // also the mark by which onActivate() knows that the fade has not begun.
    if (ud.flags[FlagId::COMPLETE_FIRST_TUTORIAL] && ud.apartName && !ud.apartName->empty()) {
        _apartNameText = std::make_shared<ApartNameText>();
        _apartNameText->setY(SceneConst::VIEW_Y + 158);
        _apartNameText->setAlpha(0);
        addChild(_apartNameText);
    }
}

void ApartScene::setBuilding(std::shared_ptr<Building> building) {
    // The old building's tap listener goes first, so that taps on a replaced building no longer
    // reach this scene.
    buildingConnections_.disconnectAll();
    building_ = std::move(building);
    buildingConnections_ += building_->sigTapFloor().add(
        [this](const FloorSpritePtr& sprite, rt::Point touch) { onTapFloor(sprite, touch); });
    scrollContainer_->addChild(building_);
}

void ApartScene::onActivate() {
    if (building_) building_->wakeup();
    // The pointer is cleared when the fade ends, so later activations find nothing to show and the
    // name appears once per scene.
    if (_apartNameText && _apartNameText->alpha() == 0) {
        velvane::TweenBuilder::build(0.4, _apartNameText)
            .fadeTo(1)
            .waitTimeAndNext(3.8, 0.8)
            .fadeTo(0)
            .onComplete([weak = std::weak_ptr<ApartScene>(selfAs<ApartScene>())] {
                auto self = weak.lock();
                if (!self || !self->_apartNameText) return;
                self->_apartNameText->removeFromParent();
                self->_apartNameText = nullptr;
            })
            .play();
    }
}

void ApartScene::onDeactivate() {
    if (building_) building_->sleep();
    // Skipped before the view exists, so a stored position is not overwritten by a scene that was
    // never shown.
    if (scrollContainer_) $ud().apartLastVerticalScrollPosition = scrollContainer_->verticalScrollPosition();
}

void ApartScene::later(std::function<void()> call, double seconds) {
    // Finished calls are dropped before a new one is added, which keeps the list from growing as
    // long as the scene lives.
    std::erase_if(pending_, [](const velvane::DelayedFunctionPtr& p) { return p->isComplete(); });
    pending_.push_back($d().delayFunc(std::move(call), seconds));
}

void ApartScene::disposeScene() {
    MyBaseScene::disposeScene();
    // Set before the clean-up below; tween and dialog callbacks test it, since the object itself
    // may still be alive after disposal.
    disposed_ = true;
    // The calls stay scheduled, but with an empty function they do nothing when due and let go of
    // what they had captured.
    for (const auto& call : pending_) call->setFunc([] {});
    pending_.clear();
    if (building_) building_->disposeActor();
    // The window is held weakly, so one that has already been closed and freed is passed over.
    if (auto window = roomInfoWindow_.lock()) window->disposeHint();
    if (floorDetailScene_) floorDetailScene_->disposeScene();
    TextureRoomHelper::destroy();
    TextureUtil_room2::destroy();
    if (scrollContainer_) scrollContainer_->dispose();
    buildingConnections_.disconnectAll();
    if (instance == this) instance = nullptr;
}

void ApartScene::refreshFloor(int32_t floorNum) {
    if (building_) building_->refreshFloor(floorNum);
}

void ApartScene::refreshResident(int32_t floorNum, int32_t x) {
    if (building_) building_->refreshResident(floorNum, x);
}

double ApartScene::verticalScrollPosition() const {
    return scrollContainer_ ? scrollContainer_->verticalScrollPosition() : 0;
}

double ApartScene::maxVerticalScrollPosition() const {
    // The part of the building that does not fit the view: a height of 500 gives 500 - 357 = 143,
    // and one of 300 gives 0. The lower bound of 0 also keeps the range in scrollTo() valid.
    return building_ ? std::max(0.0, building_->buildingHeight() - SceneConst::VIEW_HEIGHT) : 0;
}

void ApartScene::scrollTo(int32_t y, double seconds) {
    if (!scrollContainer_) return;
    // With a maximum of 143, a y of 200 becomes 143 and a y of -20 becomes 0.
    const double target = std::clamp<double>(y, 0, maxVerticalScrollPosition());
    if (seconds <= 0) {
        // A scroll still in motion would carry on from the position set next, so it is stopped
        // first.
        scrollContainer_->stopScrolling();
        scrollContainer_->setVerticalScrollPosition(target);
    } else {
        // NaN fills the horizontal target because horizontal scrolling is switched off in
        // initView().
        scrollContainer_->scrollToPosition(NaN, target, seconds);
    }
}

void ApartScene::relativeScrollTo(int32_t dy, double seconds) {
    // The fraction of the current position is cut off before dy is added: 100.7 with a dy of 20
    // leads to 120.
    scrollTo(static_cast<int32_t>(verticalScrollPosition()) + dy, seconds);
}

void ApartScene::scrollToTop(double seconds) { scrollTo(0, seconds); }

void ApartScene::scrollToBottom(double seconds) { scrollTo(static_cast<int32_t>(maxVerticalScrollPosition()), seconds); }

void ApartScene::onTapFloor(const FloorSpritePtr& sprite, rt::Point touch) {
    const std::shared_ptr<Floor> floor = sprite->floor();
    // An occupied floor, or one whose room id is 0, opens the detail scene; a floor with a room
    // but no resident takes the other branch and receives one.
    if (floor->isResident() || floor->roomId == 0) {
        playSe(SoundHolder::getPushButton());
        // The dark band is a child of the scene and not of the scrolled building, so it needs the
        // floor's global position.
        const rt::Point corner = sprite->globalPoint();
        darkQuad_->setPosition(corner.x, corner.y);
        addChild(darkQuad_);
        floorDetailScene_->refreshView(floor, CharaAnimBundleHolder::charaBundle());
        auto& d = $d();
        d.pushScene(floorDetailScene_, velvane::SceneTransitionFactory::createSlideToLeft(0.3));
        // Held weakly so that the one-time listener does not keep the band alive if the scene goes
        // before the transition ends.
        std::weak_ptr<rt::Quad> band = darkQuad_;
        d.sigCompleteSceneTransition().addOnce([band] {
            if (auto quad = band.lock()) quad->removeFromParent();
        });
    } else {
        playSe(SoundHolder::getLvupSe());
        const ResidentInfo& resident = $g().choiceResident(floor->roomInfo());
        // The model changes before the view: refreshResident() passes on just the floor number and
        // the tapped x, so the resident must already be recorded.
        $g().startStay(floor->floorNum, resident);
        refreshResident(floor->floorNum, static_cast<int32_t>(touch.x));
        if ($g().isFirstFind(resident)) showNewMark(sprite);
        addChild(std::make_shared<AddResidentEffect>(touch.x, sprite->globalPoint().y + 90));
        testInterstitial();
    }
    if (scrollContainer_) scrollContainer_->stopScrolling();
}

// Slides the mark in from beyond the left edge until its right side stands at 316. For a width of
// 50, x runs from -50 to 266. As a child of the building it scrolls along with its floor.
void ApartScene::showNewMark(const FloorSpritePtr& sprite) {
    auto mark = std::make_shared<rt::Image>(TextureCommonHelper::TX_text_new());
    const double w = mark->width();
    mark->setPosition(-w, sprite->y() + 92);
    mark->setTouchable(false);
    building_->addChild(mark);
    velvane::TweenBuilder::build(0.5, mark, "easeOutBounce")
        .moveTo(316 - w, mark->y())
        .onComplete([weak = std::weak_ptr<ApartScene>(selfAs<ApartScene>()), mark] {
            auto self = weak.lock();
            // Checked before later() is called, because a call queued after disposeScene() has
            // emptied the list would not be disarmed.
            if (!self || self->disposed_) return;
            self->later([mark] { mark->removeFromParent(); }, 4.8);
        })
        .play();
}

// Shows an interstitial after a resident moves in, provided that the current floor equals the
// maximum, a full rent has been received once, the player is short of gold and a random draw
// agrees.
void ApartScene::testInterstitial() {
    const UserData& ud = $ud();
    if (ud.apartment->curFloor() != ud.apartment->maxFloor()) return;
    if (!ud.flags[FlagId::DONE_FIRST_RECEIVE_FULL_RENT]) return;
    // Gold must be below half the last room price: for a price of 1000, 499 passes and 500 does
    // not.
    if (!(Purrloft::lastBuyRoomPrice() / 2 > ud.level->gold())) return;
    // Lets roughly half of the remaining cases through.
    if (velvane::RandomUtil::generateInt(0, 100) >= 50) return;
    // Uses the director directly and captures nothing from the scene, so disposeScene() does not
    // cancel it.
    $d().delayFunc([] { tovaro::AdmobInterstitialHelper::show(); }, 0.8);
}

void ApartScene::openRoomInfoWindow() {
    auto window = std::make_shared<RoomInfoWindow>();
    // The display list owns the window; the weak pointer is there for disposeScene().
    roomInfoWindow_ = window;
    addChild(window);
}

void ApartScene::onPushAddFloorButton() {
    auto& capability = tovaro::CapabilityService::instance().getCapability("floor");
    // The maximum is ruled out first because the question below reads the price from nextLevel().
    if (capability.maxLevel() <= capability.levelNum()) {
        velvane::NativeUi::showConfirmDialog("MAXレベル", "これ以上レベルは上げられません。");
        return;
    }
    const std::weak_ptr<ApartScene> weak = selfAs<ApartScene>();
    velvane::NativeUi::showQuestionDialog(
        "フロア増築", GoldUtil::createGoldStr(capability.nextLevel()->gold()) + "Gでフロアを増やしますか？", "はい",
        "いいえ", [weak] {
            auto self = weak.lock();
            if (!self || self->disposed_) return;
            auto& service = tovaro::CapabilityService::instance();
            auto& floor = service.getCapability("floor");
            // Level and gold are tested again when the player answers, since both may have changed
            // while the dialog was open.
            if (floor.maxLevel() <= floor.levelNum()) {
                velvane::NativeUi::toast("これ以上フロアは増築できません。");
            } else if (floor.nextLevel()->gold() <= $ud().level->gold()) {
                service.addLevel("floor");
                // Read after addLevel(), so currentLevel() is the level just gained and max_floor
                // is its new value.
                $g().addFloor(floor.currentLevel()->getProperty("max_floor").valueAsInt());
                self->rebuildBuilding();
                // The scene stays active throughout, so the check tied to activation would not run
                // by itself.
                TutorialManager::checkStartTutorial();
            } else {
                velvane::NativeUi::toast("所持金がたりません");
            }
        });
}

// Swaps the building out of sight: black fades in over 0.3 seconds, a pause of 0.3 follows, then
// replaceBuilding() does the exchange and fades the black out.
void ApartScene::rebuildBuilding() {
    auto black = std::make_shared<rt::Quad>(SceneConst::VIEW_WIDTH, SceneConst::VIEW_HEIGHT, 0x000000);
    black->setY(SceneConst::VIEW_Y);
    black->setAlpha(0);
    addChild(black);
    // The scene may be gone by the time the fade or the pause ends.
    const std::weak_ptr<ApartScene> weak = selfAs<ApartScene>();
    velvane::TweenBuilder::build(0.3, black)
        .fadeTo(1)
        .onComplete([weak, black] {
            auto self = weak.lock();
            if (!self || self->disposed_) return;
            self->later(
                [weak, black] {
                    // A live scene is test enough here, as disposeScene() has already emptied the
                    // calls queued through later().
                    if (auto scene = weak.lock()) scene->replaceBuilding(black);
                },
                0.3);
        })
        .play();
}

void ApartScene::replaceBuilding(const std::shared_ptr<rt::Quad>& black) {
    if (building_) {
        // The old building is shut down and removed while building_ still points to it;
        // setBuilding() then overwrites that pointer.
        building_->disposeActor();
        scrollContainer_->removeChild(building_.get());
    }
    setBuilding(std::make_shared<Building>($ud().apartment->floors));
    // The bundle is null while it is being reloaded or after loading has failed; the new building
    // then goes without its residents' animation.
    if (CharaAnimBundleHolder::charaBundle()) building_->initChara(CharaAnimBundleHolder::charaBundle());
    scrollContainer_->scrollToPosition(NaN, 180, 1.2);
    // The callback owns the quad until the fade ends and then takes it off the scene, uncovering
    // the buttons it lay over.
    velvane::TweenBuilder::build(0.2, black).fadeTo(0).onComplete([black] { black->removeFromParent(); }).play();
}

void ApartScene::refreshRoomShopScene() {
    if (floorDetailScene_) floorDetailScene_->refreshRoomShopScene();
}

std::string ApartScene::rentText() {
    double rent = $ud().apartment->rentPerSec();
    // Above 1000 the fraction is dropped, so 1234.56 becomes 1234 while 999.5 keeps its half.
    if (rent > 1000) rent = std::floor(rent);
    return GoldUtil::createGoldStrForRent(rent);
}

std::string ApartScene::shareText() const {
    const UserData& ud = $ud();
    // The age comes from the same calculation as the label on the tower, so both count days and
    // hours alike.
    const auto age = ApartNameText::age(ud.startDate);
    return "『" + ud.apartName.value_or("") + "』は築" + std::to_string(age.days) + "日" + std::to_string(age.hours) +
           "時間、家賃収入は秒間" + rentText() + "G " + tovaro::PlatformWebUrl::STORE(tovaro::Platform::appliSetting().id()) +
           " #ロフトン";
}

void ApartScene::onShare() { ScreenShotDialog::show(shareText()); }

}  // namespace purrloft
