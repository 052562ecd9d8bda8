/*
 * Shows the stored rent, lets the player collect it, and runs the banners, the video offer and the
 * fever announcement. Rent signals redraw the texts and drop coins, while the button leads to
 * receiveRent(), which collects through the game service and starts the effects. The announcement
 * is a chain from startFever() through three update functions to finishFever(), each step
 * installing or scheduling the next. Two static flags hold a pending fever or offer until a scene
 * can act on it. Delayed callbacks hold the scene weakly, since it may be closed before they run.
 */
#include "purrloft/scenes/money/MoneyScene.h"

#include <algorithm>
#include <cmath>

#include "purrloft/model/GameService.h"
#include "purrloft/model/ReceiveRentResult.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/BF_level_font.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/OccurFeverAnimAssetHolder.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/resources/TextureUtil_money_scene.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/scenes/money/MovieFeverWindow.h"
#include "purrloft/scenes/money/RentBox.h"
#include "purrloft/share/ScreenShotDialog.h"
#include "purrloft/tutorial/TutorialManager.h"
#include "purrloft/ui/AddGoldText.h"
#include "purrloft/ui/AnimationClipUtil.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/GetRentEffect.h"
#include "purrloft/ui/GlobalTab.h"
#include "purrloft/ui/Headline.h"
#include "purrloft/ui/LevelupText.h"
#include "purrloft/ui/OccurFeverEffect.h"
#include "purrloft/ui/PartsFactory.h"
#include "purrloft/util/FutureUtil.h"
#include "purrloft/util/GoldUtil.h"
#include "runtime/anim/VectorAnimClip.h"
#include "runtime/base/Number.h"
#include "tovaro/Platform.h"
#include "tovaro/ApplicationSetting.h"
#include "tovaro/ad/AdmobInterstitialHelper.h"
#include "tovaro/ad/MiniBannerCreator.h"
#include "tovaro/appli/Application.h"
#include "tovaro/appli/ApplicationsService.h"
#include "runtime/data/ValueObject.h"
#include "tovaro/path/PlatformWebUrl.h"
#include "velvane/Director.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/helper/Layouter.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/util/NativeApplicationUtil.h"
#include "async/Futures.h"
#include "runtime/app/SystemBrowser.h"
#include "runtime/data/Bitmap.h"

namespace purrloft {

// Static so that a request outlives its scene. onActivate() reads both flags; startFever() lowers
// this one and confirmAdVideo() the other.
bool MoneyScene::occurWorkFever = false;
bool MoneyScene::needShowAdVideo = false;

namespace {

constexpr uint32_t ALERT_COLOR = 0xE60012;
constexpr uint32_t TEXT_COLOR = 0x461B00;

bool flag(int id) { return $ud().flags[id]; }

template <class T>
bool runningSceneIs() {
    velvane::Director& d = $d();
    return d.isRunningScene() && dynamic_cast<T*>(d.runningScene().get()) != nullptr;
}

}  // namespace

// disposeScene() is the counterpart that destroys these textures; the coin pile draws from them.
MoneyScene::MoneyScene() { TextureUtil_money_scene::load(); }

MoneyScene::~MoneyScene() = default;

// Wraps a callback for timers and tweens. The weak pointer keeps a pending callback from holding
// the scene in memory, and the disposed_ test stops it for a scene that is closed but still
// referenced elsewhere.
std::function<void()> MoneyScene::whileAlive(std::function<void(MoneyScene&)> fn) {
    std::weak_ptr<MoneyScene> weak = selfAs<MoneyScene>();
    return [weak, fn = std::move(fn)] {
        if (auto scene = weak.lock(); scene && !scene->disposed_) fn(*scene);
    };
}

void MoneyScene::initDisplay() {
    addChild(PartsFactory::crateSceneBgQuad());
    $(std::make_shared<Headline>(TITLE)).pos(0, 38).addTo(this);

    receiveButton_ = std::make_shared<GameButton>("家賃を受け取る", 14, 160, 46);
    receiveButton_->setPosition(80, 222);
    receiveButton_->sigPush().add([this](const velvane::SpriteButtonPtr&) { receiveRent(); });
    addChild(receiveButton_);

    rentBox_ = std::make_shared<RentBox>($g().boxWidth(), $g().rent->currentGold());
    rentBox_->setPosition(BOX_CENTER_X, BOX_CENTER_Y);
    addChild(rentBox_);

    $(velvane::TextFieldBuilder::build("たまっている家賃", 120, 24)
          .fontName(BF_standard_font::name())
          .fontSize(13)
          .color(TEXT_COLOR)
          .vAlign("center")
          .pos(14, 190)
          .touchable(false)
          .toTextField())
        .addTo(this);
    tfSumRent_ = velvane::TextFieldBuilder::build("", 176, 24)
                     .fontName(BF_level_font::name())
                     .fontSize(19)
                     .color(TEXT_COLOR)
                     .right()
                     .vAlign("center")
                     .pos(130, 190)
                     .touchable(false)
                     .toTextField();
    addChild(tfSumRent_);
    tfBoxLevel_ = velvane::TextFieldBuilder::build("", 100, 20)
                      .fontName(BF_standard_font::name())
                      .fontSize(13)
                      .color(TEXT_COLOR)
                      .right()
                      .vAlign("center")
                      .pos(170, 64)
                      .touchable(false)
                      .toTextField();
    addChild(tfBoxLevel_);
    tfAlertLimit_ = velvane::TextFieldBuilder::build("これ以上、ためられないよ！", 300, 24)
                        .fontName(BF_standard_font::name())
                        .fontSize(14)
                        .color(ALERT_COLOR)
                        .center()
                        .vAlign("center")
                        .pos(10, 276)
                        .touchable(false)
                        .toTextField();
    addChild(tfAlertLimit_);
    tfMaxGold_ = velvane::TextFieldBuilder::build("", 300, 24)
                     .fontName(BF_standard_font::name())
                     .fontSize(13)
                     .color(TEXT_COLOR)
                     .center()
                     .vAlign("center")
                     .touchable(false)
                     .toTextField();
    // The pivot is the middle of the 300 by 24 field, so the level-up tween in receiveRent()
    // enlarges it in place. Position then means the centre: (160, 288) puts the top left corner at
    // (10, 276).
    tfMaxGold_->setPivotX(150);
    tfMaxGold_->setPivotY(12);
    tfMaxGold_->setPosition(160, 288);
    addChild(tfMaxGold_);

    cameraButton_ = std::make_shared<velvane::ImageButton>("camera", TextureCommonHelper::TX_icon_camera());
    cameraButton_->setPosition(SceneConst::VIEW_WIDTH - cameraButton_->buttonWidth() - 6, 34);
    cameraButton_->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { onPushCamera(); });
    addChild(cameraButton_);

    miniBannerContainer_ = std::make_shared<rt::Sprite>();
    addChild(miniBannerContainer_);

    // A difference of 0 fills in the texts and the pile without dropping a coin.
    refreshSumRent($g().rent->currentGold(), 0);
    tfBoxLevel_->setText("箱LV " + rt::numberToString($g().boxLevel()));
    tfMaxGold_->setText(maxGoldText());

    // The mini banners wait for the application record from the first activation on, before
    // any other activation step.
    sigSceneActive().addOnce([this](const velvane::ScenePtr&) { waitForApplicationInit(); });
}

void MoneyScene::initAfterDisplay() {
    getRentSe_ = SoundHolder::createGetRentSe();
    Rent& rent = *$g().rent;
    // The rent and game signals are not the scene's own, so these handlers go through
    // addSubscription(), unlike the activation handler below.
    addSubscription(rent.sigChangeRent().add([this](double amount, double d) { refreshSumRent(amount, d); }));
    addSubscription(rent.sigReachLimit().add([this] { showAlertLimitText(); }));
    addSubscription($g().sigOccurWorkFever().add([this] { startFever(); }));
    addSubscription($g().sigNeedShowAdVideo().add([this] { confirmAdVideo(); }));
    sigSceneActive().add([this](const velvane::ScenePtr&) { onActivate(); });
}

void MoneyScene::disposeScene() {
    // Set before the teardown starts, so a callback that fires during it already finds the scene
    // closed.
    disposed_ = true;
    MyBaseScene::disposeScene();
    // An overlay still present means the announcement was cut short, so finishFever() has not
    // released its assets.
    if (feverOverlay_) OccurFeverAnimAssetHolder::dispose();
    feverLock_.reset();
    TextureUtil_money_scene::destroy();
    for (const auto& button : miniBannerButtons_) button->dispose();
    miniBannerButtons_.clear();
}

std::string MoneyScene::maxGoldText() const { return GoldUtil::createGoldStr($g().rentLimit()) + "Gまで ためられます"; }

// Takes three times the natural logarithm, rounded to the nearest whole number, so large gains
// stay drawable: a gain of 100 gives 13.8 and so 14 coins, a million gives 41. A gain of 1 gives
// 0, raised to 1. Zero, negative and NaN differences drop none.
int MoneyScene::fallCoins(double d) {
    if (!(d > 0)) return 0;
    const double n = std::floor(3 * std::log(d) + 0.5);
    return n < 1 ? 1 : static_cast<int>(n);
}

void MoneyScene::refreshSumRent(double amount, double difference) {
    tfSumRent_->setText(GoldUtil::createGoldStr(amount) + "G");
    refreshLimitTexts();
    rentBox_->refreshView(amount);
    for (int i = fallCoins(difference); i > 0; --i) rentBox_->addFallCoin();
}

// Both fields cover the same area, so exactly one of them may be visible.
void MoneyScene::refreshLimitTexts() {
    const bool full = $g().rent->isReachLimit();
    tfAlertLimit_->setVisible(full);
    tfMaxGold_->setVisible(!full);
}

void MoneyScene::showAlertLimitText() {
    tfAlertLimit_->setVisible(true);
    tfMaxGold_->setVisible(false);
}

void MoneyScene::receiveRent() {
    if ($g().rent->currentGold() == 0) return;
    const ReceiveRentResult result = $g().receiveRent();
    // Read again after collecting, because the limit may have changed with the box level.
    tfMaxGold_->setText(maxGoldText());
    if (result.isLevelup) {
        tfBoxLevel_->setText("箱LV " + rt::numberToString($g().boxLevel()));
        velvane::TweenBuilder::build(0.25, tfMaxGold_).scaleTo(2).waitCompleteAndNext(0.15).scaleTo(1).play();
        $(std::make_shared<LevelupText>()).pos(BOX_CENTER_X - 70, BOX_CENTER_Y).addTo(this);
    }
    // The callback does not use the scene; the wrapper is there to drop the notification if the
    // screen closes within the second.
    $d().delayFunc(whileAlive([](MoneyScene&) { $g().sendMaxRentNotify([] {}, [] {}); }), 1);
    $(std::make_shared<AddGoldText>(result.add_gold)).pos(160, 213).addTo(this);
    addChild(std::make_shared<GetRentEffect>(160, 142));
    velvane::XSoundManager::instance().playSe(getRentSe_);
    receiveButton_->setIsEnable(false);
    TutorialManager::checkStartTutorial();
}

std::string MoneyScene::createShareMessage() const {
    return "ただいまの箱レベルは" + rt::numberToString($g().boxLevel()) + "。家賃は" +
           GoldUtil::createGoldStr($g().rent->currentGold()) + "G" + "たまってるよ！ " +
           tovaro::PlatformWebUrl::STORE(tovaro::Platform::appliSetting().id()) + " #ロフトン";
}

void MoneyScene::onPushCamera() { ScreenShotDialog::show(createShareMessage(), [] {}); }

// Runs the activation steps by priority. An open screenshot dialog stops everything, and the
// notice about the other mode ends the activation too. After those come the fever or the video
// offer, and last the interstitial, which has conditions of its own.
void MoneyScene::onActivate() {
    if ($d().topContainer()->getChildByName(ScreenShotDialog::NAME)) return;
    // The flag is set in the dialog's callback rather than here, so a notice that was not
    // confirmed comes up again on a later activation.
    if ($g().isFirstGame() && flag(FlagId::COMPLETE_ENDING) && !flag(FlagId::COMPLETE_INFO_URA_MODE)) {
        velvane::NativeUi::showConfirmDialog(URA_MODE_TITLE, URA_MODE_MESSAGE, std::string("OK"),
                                             [] { $ud().flags[FlagId::COMPLETE_INFO_URA_MODE] = true; });
        return;
    }
    if (flag(FlagId::COMPLETE_FIRST_TUTORIAL) && flag(FlagId::DONE_LIMIT_FLOOR) && !flag(FlagId::FIRST_WORK_FEVER)) {
        startFever();
        $ud().flags[FlagId::FIRST_WORK_FEVER] = true;
    } else if (flag(FlagId::COMPLETE_FIRST_TUTORIAL)) {
        // A pending fever goes first. confirmAdVideo() would lower its flag and then return
        // because of that fever, so the else keeps the offer for a later activation.
        if (occurWorkFever)
            startFever();
        else if (needShowAdVideo)
            confirmAdVideo();
    }
    if ($d().prevSceneAsStr() && !$g().rent->isReachLimit() && flag(FlagId::DONE_FIRST_RECEIVE_FULL_RENT) &&
        !$g().isFever()) {
        $d().delayFunc(whileAlive([](MoneyScene&) { tovaro::AdmobInterstitialHelper::show(); }), 0.1);
    }
}

void MoneyScene::waitForApplicationInit() {
    std::weak_ptr<MoneyScene> weak = selfAs<MoneyScene>();
    const auto activeScene = [weak] {
        auto scene = weak.lock();
        return scene && !scene->disposed_ && scene->isActive();
    };
    // Asks again every half second and stops when the record is ready or the screen is no longer
    // active, so a closed scene does not leave the loop running.
    FutureUtil::whileLoop([activeScene] { return !tovaro::ApplicationsService::isReady() && activeScene(); },
                          [] { return async::Futures::delayed(0.5); })
        ->then([weak, activeScene](const async::Any&) {
            // The loop also ends when the screen has gone, so its end alone does not mean the
            // record is ready. Passing this test also makes the lock() below non-null.
            if (!activeScene()) return;
            if (auto scene = weak.lock(); scene->isEnableMiniBanner()) scene->addMiniBanner();
        });
}

// Banners need a ready record that names a version, and they show when the installed version
// differs from it. A numeric entry is compared as a number, other kinds as text: 1.2 in the record
// turns them off for an installed 1.2 but not for 1.3.
bool MoneyScene::isEnableMiniBanner() const {
    if (!tovaro::ApplicationsService::isReady()) return false;
    const auto application = tovaro::ApplicationsService::application();
    if (!application || !application->optional.isObject() ||
        !application->optional.objectPtr()->has("disableMiniBannerVersion"))
        return false;
    const rt::Value value = application->optional.get("disableMiniBannerVersion");
    const std::string installed = velvane::NativeApplicationUtil::versionNumber();
    if (value.isNumber()) return value.asNumber() != rt::parseNumber(installed);
    return value.toString() != installed;
}

void MoneyScene::addMiniBanner() {
    std::weak_ptr<MoneyScene> weak = selfAs<MoneyScene>();
    // Each answer comes later: only a screen still shown takes it.
    const auto activeScene = [weak]() -> std::shared_ptr<MoneyScene> {
        auto scene = weak.lock();
        return scene && !scene->disposed_ && scene->isActive() ? scene : nullptr;
    };
    tovaro::MiniBannerCreator::initialize()->then([activeScene](const async::Any&) {
        if (!activeScene()) return;
        const rt::Value banners = tovaro::MiniBannerCreator::choiceBanner(2);
        for (size_t i = 0; i < banners.asArray().size(); ++i) {
            const rt::Value banner = banners.at(i);
            // The index is captured with the request, so pictures that arrive out of order still
            // land in their own slots.
            tovaro::MiniBannerCreator::getBannerImage(banner)->then([activeScene, banner, i](const async::Any& picture) {
                const auto scene = activeScene();
                // An answer of another type gives a null pointer, and a null bitmap is refused as
                // well; that slot then stays empty.
                const auto* bitmap = picture.tryAs<std::shared_ptr<rt::Bitmap>>();
                if (scene && bitmap && *bitmap) scene->showMiniBanner(i, banner, **bitmap);
            });
        }
    });
}

void MoneyScene::showMiniBanner(size_t index, const rt::Value& banner, const rt::Bitmap& picture) {
    auto button = std::make_shared<velvane::ImageButton>("banner" + rt::numberToString(static_cast<double>(index)),
                                                         rt::Texture::fromBitmap(picture));
    const std::string url = banner.get("url").isString() ? banner.get("url").asString() : std::string();
    // Only web addresses leave for the browser.
    button->sigTouch().add([url](const velvane::VelvaneButtonPtr&) { rt::SystemBrowser::navigateToURL(url); });
    // Its width and, in proportion, its height: the picture's pixels are its points.
    const double scale = MINI_BANNER_WIDTH / std::max(1, picture.width());
    button->setScale(scale);
    // The two slots start at x 5 and x 162.
    button->setPosition(5 + 157 * static_cast<double>(index), 300);
    auto marker = tovaro::MiniBannerCreator::createSelfAdImage();
    // The marker is a child of the button and shrinks or grows with it, so 284 counts in the
    // picture's unscaled points.
    marker->setPosition(284, 0);
    marker->setScale(2);
    button->addChild(marker);
    miniBannerContainer_->addChild(button);
    miniBannerButtons_.push_back(button);
}

}  // namespace purrloft

namespace purrloft {

void MoneyScene::startFever() {
    // An existing overlay means an announcement is already under way, which isFever() does not
    // tell, as the game's fever starts only in finishFever(). Returning here leaves occurWorkFever
    // as it was, so a pending request survives until a later activation.
    if (disposed_ || !runningSceneIs<MoneyScene>() || $g().isFever() || feverOverlay_) return;
    feverOverlay_ = std::make_shared<rt::Quad>(SceneConst::VIEW_WIDTH, SceneConst::VIEW_HEIGHT, 0x000000);
    feverOverlay_->setY(SceneConst::VIEW_Y);
    feverOverlay_->setAlpha(0);
    addChild(feverOverlay_);
    velvane::TweenBuilder::build(1, feverOverlay_)
        .fadeTo(0.7)
        .onComplete(whileAlive([](MoneyScene& scene) {
            scene.setUpdateFunc([&scene](double dt) { scene.updateWaitFever(dt); });
        }))
        .play();
    $d().delayFunc(whileAlive([](MoneyScene&) { velvane::XSoundManager::instance().stopBgm(); }), 0.1);
    // Started together with the one-second fade, so loading can use that time.
    OccurFeverAnimAssetHolder::startLoad();
    // The pointer itself is the key and the 0 has no meaning: finishFever() hands the same pointer
    // back to unlock the tab bar.
    feverLock_ = std::make_shared<int>(0);
    if (GlobalTab* tab = GlobalTab::instance) tab->lock(feverLock_);
    occurWorkFever = false;
}

// Installed once the overlay has faded in, and does nothing until loading has ended, with or
// without an asset.
void MoneyScene::updateWaitFever(double) {
    if (OccurFeverAnimAssetHolder::isLoading()) return;
    // An announcement that could not be loaded: the fever starts without its clip.
    if (const auto asset = OccurFeverAnimAssetHolder::asset()) {
        feverClip_ = AnimationClipUtil::createAnimationClipFromAsset(asset, 24);
        // Centred on the point the star burst comes from.
        feverClip_->setPosition(std::round(FEVER_CENTER_X - feverClip_->width() / 2),
                                std::round(FEVER_CENTER_Y - feverClip_->height() / 2));
        addChild(feverClip_);
        feverClip_->play();
        sleep(1);
    }
    setUpdateFunc([this](double dt) { updateShowParticle(dt); });
}

void MoneyScene::updateShowParticle(double) {
    // The clip was added in the step before, so taking the last child's index slips the burst in
    // just beneath it. Without a clip the burst simply goes on top.
    auto effect = std::make_shared<OccurFeverEffect>(FEVER_CENTER_X, FEVER_CENTER_Y);
    if (feverClip_)
        addChildAt(effect, numChildren() - 1);
    else
        addChild(effect);
    sleep(2.6);
    setUpdateFunc([this](double dt) { updateComplete(dt); });
    velvane::XSoundManager::instance().playBgmLoop(SoundHolder::createFeverBgm());
}

void MoneyScene::updateComplete(double) {
    // Replaced first, so that the fade below is started once and not again on the next update.
    setUpdateFunc(noWork);
    // Wrapped twice because the scene may close during the fade or during the 0.3 seconds after
    // it.
    auto afterFade = whileAlive(
        [](MoneyScene& scene) { $d().delayFunc(scene.whileAlive([](MoneyScene& s) { s.finishFever(); }), 0.3); });
    // With no clip there is no tween whose end could continue the chain, so the next step is
    // called directly.
    if (!feverClip_) {
        afterFade();
        return;
    }
    velvane::TweenBuilder::build(0.5, feverClip_).fadeTo(0).onComplete(afterFade).play();
}

// Clears the announcement before the game's own fever begins. Resetting the overlay also lifts the
// guard in startFever(), so a later fever can be announced, and the tab bar is released with the
// pointer that locked it.
void MoneyScene::finishFever() {
    OccurFeverAnimAssetHolder::dispose();
    if (feverClip_) {
        feverClip_->removeFromParent(true);
        feverClip_.reset();
    }
    if (feverOverlay_) {
        feverOverlay_->removeFromParent(true);
        feverOverlay_.reset();
    }
    if (GlobalTab* tab = GlobalTab::instance) tab->unlock(feverLock_);
    feverLock_.reset();
    $g().startFever();
}

void MoneyScene::confirmAdVideo() {
    needShowAdVideo = false;
    if (!runningSceneIs<MoneyScene>() || occurWorkFever) return;
    std::weak_ptr<MoneyScene> weak = selfAs<MoneyScene>();
    MovieFeverWindow::instance().show($d().topContainer())->then([weak](const async::Any& watched) {
        if (!watched.value().isBool() || !watched.value().asBool()) return;
        // Raised before the scene is looked up: if the screen closed during the video, the earned
        // fever stays pending for the next one.
        occurWorkFever = true;
        if (auto scene = weak.lock(); scene && !scene->disposed_) scene->startFever();
    });
}

}  // namespace purrloft
