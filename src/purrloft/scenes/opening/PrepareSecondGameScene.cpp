/*
 * Bridges the reset and the second opening with a black stage, doing its work in one-shot update
 * functions. The constructor picks the path: on Android a dialog leads to quitting, elsewhere the
 * shared resources are reloaded and the outcome signal leads to goToSecondOpening. Each step
 * clears the update function first, so it does not run again on the next frame.
 */
#include "purrloft/scenes/opening/PrepareSecondGameScene.h"

#include <memory>

#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/scenes/opening/SecondOpeningScene.h"
#include "purrloft/ui/GlobalHeader.h"
#include "purrloft/ui/GlobalTab.h"
#include "purrloft/ui/MyScale9Texture.h"
#include "runtime/app/App.h"
#include "velvane/Director.h"
#include "velvane/display/helper/QuadUtil.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/util/OsUtil.h"

namespace purrloft {

PrepareSecondGameScene::PrepareSecondGameScene() {
    if (velvane::OsUtil::isAndroid()) setUpdateFunc([this](double dt) { askRestart(dt); });
    else setUpdateFunc([this](double dt) { swapAssets(dt); });
}

void PrepareSecondGameScene::initDisplay() { addChild(velvane::QuadUtil::createStageSizeQuad(0x000000, 1)); }

void PrepareSecondGameScene::askRestart(double) {
    setUpdateFunc(nullptr);
    // The reset was saved before this scene was built; the app ends without saving again.
    velvane::NativeUi::showConfirmDialog(RESTART_TITLE, RESTART_MESSAGE, std::string("OK"), [] {
        if (rt::App* app = rt::App::current()) app->quit(0);
    });
}

void PrepareSecondGameScene::swapAssets(double) {
    setUpdateFunc(nullptr);
    std::weak_ptr<PrepareSecondGameScene> weak = selfAs<PrepareSecondGameScene>();
    auto goOn = [weak] {
        // Only schedules the scene change, which then happens in the scene's own update and not
        // inside the signal's dispatch. The weak pointer makes a late signal harmless once the
        // scene is gone.
        if (auto scene = weak.lock()) scene->setUpdateFunc([raw = scene.get()](double dt) { raw->goToSecondOpening(dt); });
    };
    // A bundle that fails for good does not keep the player on black: the opening shows
    // without it.
    addSubscription(CharaAnimBundleHolder::sigCompleteLoading().addOnce(goOn));
    addSubscription(CharaAnimBundleHolder::sigFailLoading().addOnce(goOn));
    // Runs after both subscriptions are in place, so an outcome signalled during the call itself
    // is still caught.
    CharaAnimBundleHolder::reload();
    TextureCommonHelper::reload();
    MyScale9Texture::reset();

    const auto top = $d().topContainer();
    if (GlobalTab::instance) GlobalTab::instance->removeFromParent(true);
    if (GlobalHeader::instance) GlobalHeader::instance->removeFromParent(true);
    // Built after the atlas reload and once the old pair has left the top container; both start
    // hidden, so the stage stays black.
    auto header = std::make_shared<GlobalHeader>();
    header->setVisible(false);
    top->addChild(header);
    auto tab = std::make_shared<GlobalTab>();
    tab->setVisible(false);
    top->addChild(tab);
}

void PrepareSecondGameScene::goToSecondOpening(double) {
    setUpdateFunc(nullptr);
    $d().replaceScene(velvane::make<SecondOpeningScene>());
}

}  // namespace purrloft
