/*
 * Builds the mail login form and carries an attempt from the input check to the change of scene.
 * login() turns away empty fields with a dialog, takes the loading indicator and only then calls
 * the account service. A successful reply goes to onLoggedIn(), which gives the indicator back and
 * leaves for the bottom scene of the stack. Disposing the scene gives the indicator back as well,
 * so it has to be released on both paths.
 */
#include "tovaro/account/MailLoginScene.h"

#include "runtime/app/SystemBrowser.h"
#include "runtime/display/Image.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/account/Provider.h"
#include "tovaro/account/SendForgotMailScene.h"
#include "tovaro/display/TovaroBg.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Director.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/XStageText.h"

namespace tovaro {

namespace {

void place(velvane::Scene& scene, const rt::TexturePtr& texture, double x, double y) {
    auto image = std::make_shared<rt::Image>(texture);
    image->setPosition(x, y);
    scene.addChild(image);
}

}  // namespace

MailLoginScene::MailLoginScene(std::shared_ptr<const Provider> mailProvider) : mailProvider_(std::move(mailProvider)) {}

void MailLoginScene::initDisplay() {
    addChild(std::make_shared<TovaroBg>());
    place(*this, TovaroResourcesUtil::titleMailLogin(), 88, 12);
    place(*this, TovaroResourcesUtil::textMailAdress(), 25, 58);
    mailInput_ = std::make_shared<velvane::XStageText>("", 18, 280, 36);
    mailInput_->setPosition(16, 84);
    addChild(mailInput_);
    place(*this, TovaroResourcesUtil::textPassword(), 25, 132);
    passwordInput_ = std::make_shared<velvane::XStageText>("", 18, 280, 36);
    passwordInput_->setDisplayAsPassword(true);
    passwordInput_->setPosition(16, 158);
    addChild(passwordInput_);

    auto login = std::make_shared<velvane::ImageButton>("login", TovaroResourcesUtil::buttonLogin());
    login->setPosition(50, 211);
    login->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { this->login(); });
    addChild(login);
    auto forget = std::make_shared<velvane::ImageButton>("forget_password", TovaroResourcesUtil::textForgetPassword());
    forget->setPosition(16, 266);
    forget->sigTouch().add([](const velvane::VelvaneButtonPtr&) {
        velvane::Director::instance().pushScene(velvane::make<SendForgotMailScene>(),
                                                velvane::SceneTransitionFactory::createSlideToLeft(0.2));
    });
    addChild(forget);
    // Decided once, while the scene is built: a login made later neither adds nor removes the
    // button, and registButton_ stays null when a player was logged in at that moment.
    if (!AccountService::instance().isLogin()) {
        registButton_ = std::make_shared<velvane::ImageButton>("regist", TovaroResourcesUtil::buttonNewRegist());
        registButton_->setPosition(25, 340);
        registButton_->sigTouch().add([this](const velvane::VelvaneButtonPtr&) {
            // The scene may be made without a provider; a touch then does nothing.
            if (mailProvider_) rt::SystemBrowser::navigateToURL(mailProvider_->url());
        });
        addChild(registButton_);
    }
    addChild(UiHelper::createReturnButton());
}

void MailLoginScene::login() {
    // Both texts are copied before the checks, so what was checked is exactly what is sent.
    const std::string mail = mailInput_->text();
    const std::string password = passwordInput_->text();
    if (mail.empty()) {
        velvane::DialogUtil::alert("エラー", "メールアドレスが入力されていません");
        return;
    }
    if (password.empty()) {
        velvane::DialogUtil::alert("エラー", "パスワードが入力されていません");
        return;
    }
    AccountService& account = AccountService::instance();
    // A refused login arrives as a fault: its dialog hides the indicator and the screen stays.
    if (!indicator_.take(account)) return;
    // The reply can come after the player has left. The callback holds the scene weakly, so the
    // request does not keep it alive, and the bare this is used only when the lock shows that the
    // scene still exists.
    account.loginWithMailPasswordCredentials(
        mail, password, [weak = std::weak_ptr<rt::DisplayObject>(weak_from_this()), this] {
            if (weak.lock()) onLoggedIn();
        },
        nullptr);
}

void MailLoginScene::onLoggedIn() {
    indicator_.release();
    velvane::Director& director = velvane::Director::instance();
    // With an empty stack there is no scene 0 to go to, so this screen stays, with its indicator
    // already released.
    if (director.stackScenes().empty()) return;
    // Index 0 is the bottom scene, so the screens stacked above it are skipped: with a menu at 0
    // and the platform login at 1, the player lands on the menu.
    director.replaceScene(director.getStackScene(0), velvane::SceneTransitionFactory::createSlideToRight(0.2));
}

void MailLoginScene::disposeScene() {
    velvane::Scene::disposeScene();
    // Covers leaving while a request is still running. It also runs when no login was tried or
    // when onLoggedIn() has released already, so release() must accept having nothing to give
    // back.
    indicator_.release();
}

}  // namespace tovaro
