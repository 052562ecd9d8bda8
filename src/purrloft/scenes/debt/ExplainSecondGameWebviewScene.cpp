/*
 * Adds a start button to a web page and turns its push into the change to the second game. The
 * push first checks the gold; only with enough does it build a loading scene, whose callback
 * resets and saves the game before PrepareSecondGameScene follows.
 */
#include "purrloft/scenes/debt/ExplainSecondGameWebviewScene.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/scenes/opening/PrepareSecondGameScene.h"
#include "purrloft/ui/GameButton.h"
#include "tovaro/Platform.h"
#include "tovaro/level/UserLevel.h"
#include "velvane/Director.h"
#include "velvane/display/ConditionallyLoadingScene.h"
#include "velvane/display/SceneClass.h"
#include "velvane/display/helper/QuadUtil.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/NativeUi.h"

namespace purrloft {

ExplainSecondGameWebviewScene::ExplainSecondGameWebviewScene()
    : tovaro::WebViewScene(tovaro::Platform::serverRoots().contentRoot + PAGE) {}

void ExplainSecondGameWebviewScene::initDisplay() {
    // The base display comes first, so the button is added above it.
    tovaro::WebViewScene::initDisplay();
    startButton_ = std::make_shared<GameButton>("裏モードをはじめる", 14, 160, 35);
    startButton_->setPosition(154, 2);
    startButton_->sigPush().add([this](const auto&) { onPushStart(); });
    addChild(startButton_);
}

void ExplainSecondGameWebviewScene::onPushStart() {
    // Exactly 5000000000000000 is enough. A double holds whole numbers of this size exactly, so
    // the comparison is not blurred by rounding.
    if ($ud().level->gold() < REQUIRED_GOLD) {
        velvane::NativeUi::showConfirmDialog("お金がたりません", "裏モードをはじめるには、5000兆ゴールド必要です。",
                                             std::string("OK"));
        return;
    }
    using velvane::SceneTransitionFactory;
    auto loading = velvane::make<velvane::ConditionallyLoadingScene>(
        velvane::QuadUtil::createStageSizeQuad(0x000000, 1), velvane::SceneClass::of<PrepareSecondGameScene>(),
        [] { return true; },
        [] {
            // The reset waits for the loading scene instead of happening on the push, and precedes
            // the save so that the reset state is what gets stored.
            $g().resetForSecondGame();
            // Forced: on Android the app quits in the preparation without saving again.
            $g().saveAllData(true);
        },
        SceneTransitionFactory::createFadeOutIn(0x000000, 0.01, 0.01, 0.2));
    $d().replaceScene(loading, SceneTransitionFactory::createFadeOutIn(0x000000, 1, 0.01, 0.01));
}

}  // namespace purrloft
