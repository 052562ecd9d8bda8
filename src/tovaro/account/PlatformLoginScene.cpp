/*
 * Shows the login screen in two steps: background, return button, title and explanation at once,
 * the provider buttons when the list has arrived. Touches on the return and provider buttons meet
 * in onButton(), which tells them apart by name. From there a web login starts in this scene, the
 * mail login is pushed on top, or the scene ends through terminateThisScene().
 */
#include "tovaro/account/PlatformLoginScene.h"

#include "runtime/display/Image.h"
#include "tovaro/account/LoginProvider.h"
#include "tovaro/account/MailLoginScene.h"
#include "tovaro/account/ProviderList.h"
#include "tovaro/display/TovaroBg.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Director.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/XStaticStageText.h"

namespace tovaro {

PlatformLoginScene::PlatformLoginScene(std::string explain) : explain_(std::move(explain)) {}

void PlatformLoginScene::initDisplay() {
    addChild(std::make_shared<TovaroBg>());
    auto back = UiHelper::createReturnButtonWithoutFunc();
    back->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { onButton("return"); });
    addChild(back);
    auto title = std::make_shared<rt::Image>(TovaroResourcesUtil::titleLogin());
    title->setPosition(120, 12);
    addChild(title);
    auto text = std::make_shared<velvane::XStaticStageText>(explain_, 16, 304, 120);
    text->setBold(true);
    text->setPosition(10, 56);
    addChild(text);
}

void PlatformLoginScene::initAfterDisplay() { publicAuthToken(); }

void PlatformLoginScene::doAfterGettingListAuthProviders() {
    struct Entry {
        const char* name;
        rt::TexturePtr texture;
    };
    const Entry entries[] = {{LoginProvider::TWITTER, TovaroResourcesUtil::buttonLoginTwitter()},
                             {LoginProvider::MIXI, TovaroResourcesUtil::buttonLoginMixi()},
                             {LoginProvider::EMAIL, TovaroResourcesUtil::buttonLoginMail()}};
    // y moves on only when a button is added, so a provider that is not offered leaves no gap:
    // without Twitter, mixi stands at 170 and mail at 244.
    double y = 170;
    for (const Entry& entry : entries) {
        if (!providerList()->get(entry.name)) continue;
        auto button = std::make_shared<velvane::ImageButton>(entry.name, entry.texture);
        button->setPosition(45, y);
        // The handler outlives this loop, so it captures its own copy of the name and not the
        // local entry.
        const std::string name = entry.name;
        button->sigTouch().add([this, name](const velvane::VelvaneButtonPtr&) { onButton(name); });
        addChild(button);
        providerButtons_.push_back(button);
        y += 74;
    }
}

void PlatformLoginScene::onButton(const std::string& name) {
    // While a web login is running, provider names are ignored, so a second login cannot start
    // over the first.
    if (!isRunningLoginController()) {
        if (name == LoginProvider::TWITTER || name == LoginProvider::MIXI || name == LoginProvider::FACEBOOK) {
            runLoginController(name);
        } else if (name == LoginProvider::EMAIL) {
            // The mail scene takes its registration address from this provider; without one in the
            // list nothing opens.
            if (auto provider = providerList()->get(LoginProvider::EMAIL))
                velvane::Director::instance().pushScene(velvane::make<MailLoginScene>(provider),
                                                        velvane::SceneTransitionFactory::createSlideToLeft(0.2));
        }
    }
    // Stands outside the check above so that the player can leave during a running web login too.
    if (name == "return") terminateThisScene(false);
}

}  // namespace tovaro
