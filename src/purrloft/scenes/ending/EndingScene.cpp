/*
 * Plays the ending's lines and leads from there to the money screen. A white cover fades away
 * before the story, and at the script's end a second white sheet fades in, after which the
 * afterword page is pushed on top. Closing that page makes this scene active again, and that
 * activation is the signal to move on. The order of activations therefore matters: the first
 * starts the music, the one after the script leaves the scene.
 */
#include "purrloft/scenes/ending/EndingScene.h"

#include "purrloft/PurrloftApplicationSetting.h"
#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureUtil_opening.h"
#include "purrloft/scenes/ending/EndingTexts.h"
#include "purrloft/scenes/ending/SecondEndingTexts.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/ui/GlobalHeader.h"
#include "purrloft/ui/GlobalTab.h"
#include "tovaro/Platform.h"
#include "tovaro/ad/LoadingSceneWithAd.h"
#include "tovaro/display/WebViewScene.h"
#include "velvane/Director.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/SceneClass.h"
#include "velvane/display/helper/QuadUtil.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

EndingScene::EndingScene()
    : StoryScene($g().isSecondGame() ? SecondEndingTexts::STRINGS() : EndingTexts::STRINGS()) {
    TextureUtil_opening::load();
    // Once only, so that coming back from the afterword does not start the ending music again.
    sigSceneActive().addOnce([](const velvane::ScenePtr&) {
        velvane::XSoundManager::instance().playBgmLoop(SoundHolder::createEndingBgm());
    });
    setUpdateFunc([this](double dt) { updateScreenIn(dt); });
}

std::string EndingScene::afterwordUrl() {
    return tovaro::Platform::serverRoots().contentRoot + ($g().isSecondGame() ? AFTERWORD_PAGE_SECOND : AFTERWORD_PAGE);
}

void EndingScene::initDisplay() {
    StoryScene::initDisplay();
    // The bottom strip stays uncovered.
    whiteCover_ = std::make_shared<rt::Quad>(320, 430, 0xFFFFFF);
    whiteCover_->setTouchable(false);
    addChild(whiteCover_);
}

void EndingScene::disposeScene() {
    // The story's display goes first, then the atlas loaded in the constructor.
    StoryScene::disposeScene();
    TextureUtil_opening::destroy();
}

void EndingScene::updateScreenIn(double) {
    velvane::TweenBuilder::build(1.8, whiteCover_)
        .fadeTo(0)
        .onComplete([cover = whiteCover_] { cover->removeFromParent(); })
        .play();
    requestNextStep();
    // Longer than the fade of 1.8, which leaves a short moment with the background fully visible.
    sleep(2.5);
}

void EndingScene::onScriptEnd() {
    auto white = velvane::QuadUtil::createStageSizeQuad(0xFFFFFF, 0);
    addChild(white);
    // The scene is already active here, so the next activation is the return from the afterword
    // page. Subscribing earlier would catch the scene's own start.
    addSubscription(sigSceneActive().addOnce([this](const velvane::ScenePtr&) { goToMoneyScene(); }));
    // The sheet stays at full white under the page, so the return passes into the white loading
    // scene without showing the background. The wrapper drops the callback if the scene is gone by
    // then.
    velvane::TweenBuilder::build(1, white).fadeTo(1).onComplete(whileAlive([this] { showAfterword(); })).play();
}

void EndingScene::showAfterword() {
    // Set before the page opens, so the ending counts as seen however the page is left. From here
    // on DebtScene builds its ending buttons instead of the repayment panel.
    $ud().flags[FlagId::COMPLETE_ENDING] = true;
    auto page = velvane::make<tovaro::WebViewScene>(afterwordUrl());
    // Popping the page sends the player on to the money screen, which following an external link
    // should not do.
    page->popSceneWhenExternalNavigate = false;
    // Other setting classes have no such list; the page then opens without extra domains.
    if (auto* setting = dynamic_cast<PurrloftApplicationSetting*>(&tovaro::Platform::appliSetting()))
        for (const auto& prefix : setting->afterwordExternalDomains()) page->addExternalBrowseDomain(prefix);
    $d().pushScene(page);
}

// Brings back the bars that DebtScene::showEnding hid, and the main music in place of the
// ending's.
void EndingScene::goToMoneyScene() {
    velvane::XSoundManager::instance().playBgmLoop(SoundHolder::createMainBgm(), 1.5);
    if (GlobalTab::instance) GlobalTab::instance->setVisible(true);
    if (GlobalHeader::instance) GlobalHeader::instance->setVisible(true);
    using velvane::SceneTransitionFactory;
    auto loading = velvane::make<tovaro::LoadingSceneWithAd>(velvane::QuadUtil::createStageSizeQuad(0xFFFFFF, 1),
                                                             velvane::SceneClass::of<MoneyScene>(),
                                                             SceneTransitionFactory::createFadeOutIn(0xFFFFFF, 0.01, 0.01, 1));
    $d().replaceScene(loading, SceneTransitionFactory::createFadeOutIn(0xFFFFFF, 1, 0.01, 0.01));
}

}  // namespace purrloft
