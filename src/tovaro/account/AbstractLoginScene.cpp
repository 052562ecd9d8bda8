/*
 * Leads a login through a chain of asynchronous replies: install token, provider list, web login,
 * app tokens, then one pop of the scene. terminated_ makes the pop final, and askingTokens_ holds
 * it back while the token request runs. iconShown_ counts this scene's own calls to the shared
 * loading indicator, so that it gives back no more than it took. The account service's replies
 * carry a weak reference and check it before they touch the scene.
 */
#include "tovaro/account/AbstractLoginScene.h"

#include "runtime/base/Error.h"
#include "tovaro/Platform.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/account/LoginController.h"
#include "tovaro/account/ProviderList.h"
#include "tovaro/display/LoadingIcon.h"
#include "velvane/Director.h"
#include "velvane/development/Console.h"
#include "velvane/display/transition/SceneTransitionFactory.h"

namespace tovaro {

namespace {
constexpr double SLIDE_SECONDS = 0.2;
}

AbstractLoginScene::AbstractLoginScene() {
    // The subscription lives from the first activation to the first deactivation only: once the
    // scene has been covered (by the mail login, say), faults no longer close it.
    sigSceneActive().addOnce([this](const velvane::ScenePtr&) {
        // weakSelf is taken here, at activation, because no shared pointer owns the scene yet
        // while its constructor runs.
        faultConnection_ = AccountService::instance().sigFault().add(
            [weak = weakSelf()](const std::string&, const std::string&) {
                if (auto scene = weak.lock()) scene->onFault();
            });
    });
    sigSceneDeactive().addOnce([this](const velvane::ScenePtr&) { faultConnection_.disconnect(); });
    setBackKeyFunction([this] { terminateThisScene(false); });
}

AbstractLoginScene::~AbstractLoginScene() { faultConnection_.disconnect(); }

// weak_from_this yields the base display type, hence the cast; the result is empty when no shared
// pointer owns the scene.
std::weak_ptr<AbstractLoginScene> AbstractLoginScene::weakSelf() {
    return std::dynamic_pointer_cast<AbstractLoginScene>(weak_from_this().lock());
}

void AbstractLoginScene::disposeScene() {
    velvane::Scene::disposeScene();
    faultConnection_.disconnect();
    if (loginController_) {
        loginController_->end();
        loginController_.reset();
    }
    while (iconShown_ > 0) hideIcon();
}

void AbstractLoginScene::showIcon() {
    ++iconShown_;
    LoadingIcon::show();
}

void AbstractLoginScene::hideIcon() {
    // Late replies can get here after a fault or disposeScene has brought the count to 0; hiding
    // again would take away an indicator that someone else shows.
    if (iconShown_ == 0) return;
    --iconShown_;
    LoadingIcon::hide();
}

// The indicator shown here stays up across both requests and is hidden when the provider list
// arrives.
void AbstractLoginScene::publicAuthToken() {
    showIcon();
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    AccountService::instance().getAuthToken(Platform::appliSetting().id(), [this, weak](const std::string&) {
        if (weak.lock() && !terminated_) listAuthProviders();
    });
}

void AbstractLoginScene::listAuthProviders() {
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    AccountService::instance().listAuthProviders([this, weak](const std::shared_ptr<ProviderList>& list) {
        if (!weak.lock() || terminated_) return;
        providerList_ = list;
        hideIcon();
        doAfterGettingListAuthProviders();
    });
}

void AbstractLoginScene::doAfterGettingListAuthProviders() {
    throw rt::IllegalOperationError("doAfterGettingListAuthProvidersはAbstractLoginSceneを継承したサブクラスで実装する必要があります");
}

void AbstractLoginScene::runLoginController(const std::string& providerName) {
    if (loginController_ || terminated_) return;
    auto provider = providerList_ ? providerList_->get(providerName) : nullptr;
    if (!provider) {
        // The scene stays open after an unknown name, so another provider can still be chosen.
        velvane::Console::warning("no login provider " + providerName);
        return;
    }
    loginController_ = std::make_shared<LoginController>(provider);
    loginController_->sigComplete().add([this] { getTokenAndTerminate(); });
    loginController_->sigCancel().add([this] { cancelLogin(); });
    loginController_->start();
}

void AbstractLoginScene::getTokenAndTerminate() {
    // One token request per scene: a second completion or a return while it runs changes nothing.
    if (askingTokens_ || terminated_) return;
    // Set before the controller is ended, so a signal raised during end() would find the guard
    // above closed.
    askingTokens_ = true;
    showIcon();
    if (loginController_) {
        // Kept until this call returns: the completion that got here is still being dispatched.
        auto controller = std::move(loginController_);
        controller->end();
    }
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    AccountService::instance().getAppTokens(
        [this, weak](const std::string&, const std::string&) {
            if (!weak.lock()) return;
            hideIcon();
            // Must be cleared before terminateThisScene, which returns at once while a token
            // request is marked as running.
            askingTokens_ = false;
            terminateThisScene(true);
        },
        [this, weak] {
            if (!weak.lock()) return;
            AccountService& account = AccountService::instance();
            // A player still logged in by earlier tokens keeps the install token. Otherwise it is
            // dropped together with the cached provider list, and the next getAuthToken asks the
            // server for a new one.
            if (!account.isLogin()) account.deleteAuthToken();
            hideIcon();
            askingTokens_ = false;
            terminateThisScene(false);
        });
}

// A cancel from a running web login still asks for the app tokens, since terminateThisScene finds
// the controller set; the reply decides the outcome.
void AbstractLoginScene::cancelLogin() { terminateThisScene(false); }

void AbstractLoginScene::terminateThisScene(bool success) {
    if (terminated_ || askingTokens_) return;
    // The success argument is ignored on this path. getTokenAndTerminate clears the controller, so
    // the call made after the reply goes on to the pop.
    if (loginController_) {
        getTokenAndTerminate();
        return;
    }
    terminated_ = true;
    velvane::Director::instance().popScene(velvane::SceneTransitionFactory::createSlideToRight(SLIDE_SECONDS), 1,
                                           {success});
}

void AbstractLoginScene::onFault() {
    if (terminated_) return;
    // The fault policy has hidden the loading indicator already: this scene's share is gone.
    iconShown_ = 0;
    askingTokens_ = false;
    if (loginController_) {
        loginController_->end();
        loginController_.reset();
    }
    // A token reply that arrives after this finds the icon count at 0 and the scene terminated, so
    // it causes no second pop.
    terminated_ = true;
    // No result value is passed here, unlike the pop in terminateThisScene.
    velvane::Director::instance().popScene(velvane::SceneTransitionFactory::createSlideToRight(SLIDE_SECONDS));
}

}  // namespace tovaro
