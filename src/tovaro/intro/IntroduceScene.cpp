/*
 * Shows the character introduction in two stages. The fixed parts, which are background, title,
 * return button, text panel and web button, are built in initDisplay, while the animated clips
 * wait for the scene-active signal. The clip list doubles as the "already built" flag, and
 * disposeScene empties it and unloads the atlas the clips came from.
 */
#include "tovaro/intro/IntroduceScene.h"

#include "runtime/app/App.h"
#include "runtime/app/SystemBrowser.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "tovaro/display/TovaroBg.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/intro/CharaIntroAtlasDefinition.h"
#include "tovaro/path/ServerRoots.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/display/button/ImageButton.h"
#include "velvane/display/texture/TextureManager.h"
#include "velvane/native_stage/XStaticStageText.h"

namespace tovaro {

IntroduceScene::IntroduceScene() : definition_(std::make_shared<CharaIntroAtlasDefinition>()) {
    // Can fire more than once in the scene's life, so showCharacters has to tolerate repeated
    // calls.
    sigSceneActive().add([this](const velvane::ScenePtr&) { showCharacters(); });
}

std::string IntroduceScene::introPageUrl() {
    rt::App* app = rt::App::current();
    // Without a running app there are no settings to read, so the default site is used.
    std::string root = app ? app->options().setting(SITE_SETTING, DEFAULT_SITE) : std::string(DEFAULT_SITE);
    // A malformed setting falls back to the default rather than opening something else.
    if (!ServerRoots::isWellFormedRoot(root)) root = DEFAULT_SITE;
    // Plain joining works because the root ends in "/".
    return root + "intro/";
}

void IntroduceScene::initDisplay() {
    addChild(std::make_shared<TovaroBg>());
    auto title = std::make_shared<rt::Image>(TovaroResourcesUtil::titleIntroMokopi());
    title->setPosition(84, 12);
    addChild(title);
    auto back = UiHelper::createReturnButton();
    back->setPosition(5, 7);
    addChild(back);
    // The panel covers x 14 to 306 and y 57 to 366, so the message at y 250 starts inside it and
    // the web button at y 377 sits below it.
    auto panel = std::make_shared<rt::Quad>(292, 309, 0xFFFFFF);
    panel->setPosition(14, 57);
    addChild(panel);
    auto message = std::make_shared<velvane::XStaticStageText>(MESSAGE, 16, 272, 110);
    message->setPosition(22, 250);
    addChild(message);
    auto web = std::make_shared<velvane::ImageButton>("webto", TovaroResourcesUtil::buttonMoreMokopi());
    web->setPosition(43, 377);
    // The address is worked out at the touch, not when the button is built, so the setting's value
    // at that moment counts.
    web->sigTouch().add([](const velvane::VelvaneButtonPtr&) { rt::SystemBrowser::navigateToURL(introPageUrl()); });
    addChild(web);
}

void IntroduceScene::showCharacters() {
    // Made once: a return to this scene finds them still in place.
    if (!clips_.empty()) return;
    auto& textures = velvane::TextureManager::instance();
    // The atlas is handed over before the loop asks for its clips by ID.
    textures.prepareLoadByInfo(definition_);
    struct Placement {
        const char* name;
        double x, y;
        bool loop;
    };
    // Array order becomes the order of clips(). Only the last character does not loop.
    const Placement placements[] = {
        {"komori", 97, 50, true}, {"drum", 104, 83, true}, {"mora", 55, 137, true}, {"mokopi_tehehe", 123, 141, false}};
    for (const auto& p : placements) {
        auto clip = textures.getFrameClip(CharaIntroAtlasDefinition::ID, p.name, fps);
        clip->setLoop(p.loop);
        clip->setScale(2);
        clip->setPosition(p.x, p.y);
        clip->setName(p.name);
        addChild(clip);
        clips_.push_back(clip);
    }
}

void IntroduceScene::disposeScene() {
    AdScene::disposeScene();
    // The clips go before the atlas whose frames they show.
    for (auto& clip : clips_) {
        clip->removeFromParent();
        clip->dispose();
    }
    clips_.clear();
    velvane::TextureManager::instance().unload(CharaIntroAtlasDefinition::ID);
}

}  // namespace tovaro
