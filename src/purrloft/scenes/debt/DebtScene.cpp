/*
 * Shows the debt and takes repayments until the ending has been seen, then offers the ending
 * again; COMPLETE_ENDING, read when the display is built, decides which. A payment travels from
 * the panel's signal to onPayment, which lets the game service pay first and then has balloon and
 * panel read the new state. When the debt reaches zero the scene stops taking touches, locks the
 * tabs and replaces itself by the ending after a short delay. Disposal releases that lock and
 * chooses the music from the same flags.
 */
#include "purrloft/scenes/debt/DebtScene.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/resources/TextureUtil_debt.h"
#include "purrloft/scenes/debt/ExplainSecondGameWebviewScene.h"
#include "purrloft/scenes/ending/EndingScene.h"
#include "purrloft/share/ScreenShotDialog.h"
#include "purrloft/tutorial/TutorialManager.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/GlobalHeader.h"
#include "purrloft/ui/GlobalTab.h"
#include "purrloft/util/GoldUtil.h"
#include "runtime/display/Image.h"
#include "tovaro/Platform.h"
#include "tovaro/path/PlatformWebUrl.h"
#include "velvane/Director.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/ConditionallyLoadingScene.h"
#include "velvane/display/SceneClass.h"
#include "velvane/display/helper/QuadUtil.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

namespace {

// Either bar may be absent, so each is checked on its own.
void setBarsVisible(bool visible) {
    if (GlobalTab::instance) GlobalTab::instance->setVisible(visible);
    if (GlobalHeader::instance) GlobalHeader::instance->setVisible(visible);
}

// True from the payment that clears the debt until EndingScene opens the afterword and sets
// COMPLETE_ENDING. In that span the ending brings its own music.
bool justPaidOff() {
    const auto& flags = $ud().flags;
    return flags[FlagId::COMPLETE_PAY_OFF] && !flags[FlagId::COMPLETE_ENDING];
}

std::shared_ptr<GameButton> centredButton(const std::string& label, double y) {
    auto button = std::make_shared<GameButton>(label, 14, 200, 40);
    button->setPosition((320 - 200) / 2, y);
    return button;
}

}  // namespace

DebtScene::DebtScene() {
    TextureUtil_debt::load();
    // A running fever keeps its music here and again in disposeScene; the two checks belong
    // together.
    if (!$g().isFever()) velvane::XSoundManager::instance().playBgmLoop(SoundHolder::createKurageBgm(), 0.2);
}

void DebtScene::initDisplay() {
    addChild(std::make_shared<rt::Image>(TextureUtil_debt::TX_bg()));
    auto body = std::make_shared<rt::Image>(TextureUtil_debt::TX_kurage_body());
    body->setPosition(106, 170);
    addChild(body);
    fukidashi_ = std::make_shared<Fukidashi>();
    fukidashi_->setTouchable(false);
    addChild(fukidashi_);
    cameraButton_ = std::make_shared<velvane::ImageButton>("camera", TextureCommonHelper::TX_icon_camera());
    cameraButton_->setPosition(280, 34);
    cameraButton_->sigTouch().add([](const velvane::VelvaneButtonPtr&) { ScreenShotDialog::show(shareText()); });
    addChild(cameraButton_);

    if (!$ud().flags[FlagId::COMPLETE_ENDING]) {
        uiContainer_ = std::make_shared<UiContainer>();
        uiContainer_->setPosition(UI_CONTAINER_X, 430);
        // The panel waits at y 430 and takes no touch until its slide is complete, so no payment
        // can start while it moves.
        uiContainer_->setTouchable(false);
        uiContainer_->sigPush().add([this](double amount) { onPayment(amount); });
        addChild(uiContainer_);
        // Added while the display is built: runs before the tutorial check of each activation.
        sigSceneActive().add([this](const velvane::ScenePtr&) {
            // An activation with the share window open starts no slide.
            if ($d().topContainer()->getChildByName("share_win")) return;
            $d().delayFunc(
                [panel = std::weak_ptr<UiContainer>(uiContainer_)] {
                    // The delay and the tween can outlast the scene, so the panel is held weakly
                    // and both callbacks do nothing once it is gone.
                    auto p = panel.lock();
                    if (!p) return;
                    // Rises from 430 to 260 on the first activation. On later ones the panel is
                    // already there, and the tween moves it nowhere.
                    velvane::TweenBuilder::build(0.8, p, "easeOut")
                        .moveTo(UI_CONTAINER_X, UI_CONTAINER_Y)
                        .onComplete([panel] {
                            if (auto q = panel.lock()) q->setTouchable(true);
                        })
                        .play();
                },
                0.8);
        });
    } else {
        endingButton_ = centredButton("エンディングを見る", 280);
        endingButton_->sigPush().add([](const auto&) { showEnding(); });
        addChild(endingButton_);
        // In later games secondGameButton_ stays null, so users of its getter must check.
        if ($g().isFirstGame()) {
            secondGameButton_ = centredButton("裏モード", 330);
            secondGameButton_->sigPush().add([this](const auto&) { openSecondGamePage(); });
            addChild(secondGameButton_);
        }
    }
}

std::string DebtScene::shareText() {
    return "残りの借金額は" + GoldUtil::createGoldStr($ud().debt) + "G " +
           tovaro::PlatformWebUrl::STORE(tovaro::Platform::appliSetting().id()) + " #ロフトン";
}

void DebtScene::onPayment(double amount) {
    // The balloon and the hint flag work with the amount payOff returns, not with the amount asked
    // for. It has to run first, since both refresh calls read the debt and gold it leaves behind.
    const double paid = $g().payOff(amount);
    fukidashi_->refresh(paid);
    uiContainer_->refresh();
    if ($ud().debt > 0) {
        // Judged anew on each payment: 10000000 sets the flag, 9999999 clears it again even after
        // a larger one. It is written before the tutorial check so that the check meets this
        // payment's value.
        $ud().flags[FlagId::HIDE_DEBT_HINT] = paid >= HINT_LIMIT;
        TutorialManager::checkStartTutorial();
        return;
    }
    // The payment that clears the debt: no hint, no tutorial, no tab switch, only the ending.
    setTouchable(false);
    // Must be set before the scene is disposed, because justPaidOff reads it there to stop the
    // music instead of starting the main tune.
    $ud().flags[FlagId::COMPLETE_PAY_OFF] = true;
    // The scene itself is the key of the lock; disposeScene unlocks with the same key, and only if
    // lockingTabs_ says the lock was requested.
    if (GlobalTab::instance) GlobalTab::instance->lock(self());
    lockingTabs_ = true;
    // Held weakly: a scene taken away meanwhile (the login command) does not lead to the ending.
    $d().delayFunc(
        [weak = std::weak_ptr<DebtScene>(selfAs<DebtScene>())] {
            // The weak pointer alone is not enough: a disposed scene can still be held elsewhere,
            // and disposed_ catches that case.
            if (auto scene = weak.lock(); scene && !scene->disposed_) showEnding();
        },
        0.9);
}

// Static, as it serves both the delayed payoff and the ending button without needing a live scene.
// The loading condition is true from the start, so there is nothing to wait for beyond the
// transitions.
void DebtScene::showEnding() {
    using velvane::SceneTransitionFactory;
    auto loading = velvane::make<velvane::ConditionallyLoadingScene>(
        velvane::QuadUtil::createStageSizeQuad(0xFFFFFF, 1), velvane::SceneClass::of<EndingScene>(),
        [] { return true; },
        [] {
            $g().saveAllData();
            setBarsVisible(false);
        },
        SceneTransitionFactory::createFadeOutIn(0xFFFFFF, 0.01, 0.01, 0.2));
    $d().replaceScene(loading, SceneTransitionFactory::createFadeOutIn(0xFFFFFF, 1, 0.01, 0.01));
}

void DebtScene::openSecondGamePage() {
    $d().pushScene(velvane::make<ExplainSecondGameWebviewScene>());
    setBarsVisible(false);
    // The page is pushed, so this scene stays below it and its next activation is the return.
    // Registering once per opening keeps the handlers from piling up.
    addSubscription(sigSceneActive().addOnce([](const velvane::ScenePtr&) { setBarsVisible(true); }));
}

void DebtScene::disposeScene() {
    disposed_ = true;
    MyBaseScene::disposeScene();
    TextureUtil_debt::destroy();
    if (lockingTabs_ && GlobalTab::instance) GlobalTab::instance->unlock(self());
    // Three cases: after the payoff the music stops, during a fever it is left alone, otherwise
    // the main tune replaces the one started in the constructor.
    if (justPaidOff()) velvane::XSoundManager::instance().stopBgm(0.6);
    else if (!$g().isFever()) velvane::XSoundManager::instance().playBgmLoop(SoundHolder::createMainBgm(), 0.2);
}

}  // namespace purrloft
