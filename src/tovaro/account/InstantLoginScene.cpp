#include "tovaro/account/InstantLoginScene.h"

#include "runtime/display/Image.h"
#include "tovaro/display/TovaroBg.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/util/TovaroResourcesUtil.h"

namespace tovaro {

InstantLoginScene::InstantLoginScene(std::string providerName) : providerName_(std::move(providerName)) {}

void InstantLoginScene::initDisplay() {
    addChild(std::make_shared<TovaroBg>());
    auto title = std::make_shared<rt::Image>(TovaroResourcesUtil::titleLogin());
    title->setPosition(120, 12);
    addChild(title);
    auto back = UiHelper::createReturnButtonWithoutFunc();
    back->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { terminateThisScene(false); });
    addChild(back);
}

// Before the scene is shown.
void InstantLoginScene::initAfterDisplay() { publicAuthToken(); }

void InstantLoginScene::doAfterGettingListAuthProviders() {
    runLoginController(providerName_);
    if (isRunningLoginController()) return;
    // A provider the server does not offer has no page to log in on: nothing to wait for. The
    // list can arrive while the scene is still being made, before there is anything to pop.
    if (isActive())
        terminateThisScene(false);
    else
        sigSceneActive().addOnce([this](const velvane::ScenePtr&) { terminateThisScene(false); });
}

}  // namespace tovaro
