#include "tovaro/account/GetAppTokenScene.h"

#include "runtime/base/Error.h"
#include "tovaro/Platform.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/display/LoadingIcon.h"
#include "velvane/Director.h"
#include "velvane/development/Console.h"

namespace tovaro {

namespace {

GetAppTokenScene::SceneMaker& sceneWithoutTitle() {
    static GetAppTokenScene::SceneMaker maker;
    return maker;
}

}  // namespace

void GetAppTokenScene::setSceneWithoutTitle(SceneMaker maker) { sceneWithoutTitle() = std::move(maker); }

GetAppTokenScene::GetAppTokenScene() {
    LoadingIcon::show();
    iconShown_ = true;
    sigSceneActive().add([this](const velvane::ScenePtr&) { fetch(); });
}

void GetAppTokenScene::fetch() {
    if (fetching_) return;
    fetching_ = true;
    auto self = selfAs<GetAppTokenScene>();
    AccountService& account = AccountService::instance();
    // A fault reaches the account's listeners once its dialog is closed; the player then goes on
    // where a reply would have taken them, never to a scene that stays black. The fault policy
    // has hidden the loading indicator already.
    faultConnection_ = account.sigFault().addOnce(
        [weak = std::weak_ptr<GetAppTokenScene>(self)](const std::string&, const std::string&) {
            if (auto scene = weak.lock()) {
                scene->iconShown_ = false;
                scene->finish();
            }
        });
    account.getAppTokens([self](const std::string&, const std::string&) { self->finish(); },
                         [self] {
                             AccountService& service = AccountService::instance();
                             if (!service.isLogin()) service.deleteAuthToken();
                             self->finish();
                         });
}

void GetAppTokenScene::finish() {
    if (finished_) return;
    finished_ = true;
    faultConnection_.disconnect();
    if (iconShown_) {
        LoadingIcon::hide();
        iconShown_ = false;
    }
    velvane::ScenePtr title;
    try {
        title = Platform::appliSetting().createTitleScene();
        if (!title && sceneWithoutTitle()) title = sceneWithoutTitle()();
    } catch (const rt::Error& e) {
        velvane::Console::warning(e.message());
    }
    if (title) velvane::Director::instance().replaceScene(title);
}

}  // namespace tovaro
