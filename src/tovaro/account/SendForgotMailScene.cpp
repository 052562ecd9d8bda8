/*
 * Asks for a mail address and has the account service send the password mail to it. sendMail()
 * stops at an empty field, takes the loading indicator and sends the request. The success reply
 * releases the indicator and opens a confirmation, and closing that pops the scene. Disposal
 * releases the indicator too, for a player who leaves before the reply.
 */
#include "tovaro/account/SendForgotMailScene.h"

#include "runtime/display/Image.h"
#include "tovaro/Platform.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/display/TovaroBg.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Director.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/XStageText.h"

namespace tovaro {

void SendForgotMailScene::initDisplay() {
    addChild(std::make_shared<TovaroBg>());
    auto title = std::make_shared<rt::Image>(TovaroResourcesUtil::titleMailLogin());
    title->setPosition(88, 12);
    addChild(title);
    auto caption = std::make_shared<rt::Image>(TovaroResourcesUtil::textMailAdress());
    caption->setPosition(25, 58);
    addChild(caption);
    mailInput_ = std::make_shared<velvane::XStageText>("", 20, 280, 36);
    mailInput_->setPosition(20, 84);
    addChild(mailInput_);
    auto send = UiHelper::createTovaroButton(
        "\u3000メール送信\u3000", 24, [this](const velvane::SpriteButtonPtr&) { sendMail(); }, std::nullopt,
        std::string("send_mail"));
    send->setPosition(43, 136);
    addChild(send);
    addChild(velvane::TextFieldBuilder::build(EXPLAIN, 300, 60)
                 .fontName(Platform::standardFontName())
                 .fontSize(14)
                 .color(0xFFFFFF)
                 .pos(8, 180)
                 .touchable(false)
                 .toTextField());
    addChild(UiHelper::createReturnButton());
}

void SendForgotMailScene::sendMail() {
    const std::string mail = mailInput_->text();
    // Only an empty field is caught here; the form of the address is not checked before sending.
    if (mail.empty()) {
        velvane::DialogUtil::alert("エラー", "メールアドレスが入力されていません");
        return;
    }
    AccountService& account = AccountService::instance();
    // Without the indicator no request is sent, so the touch has no effect.
    if (!indicator_.take(account)) return;
    // The request holds the scene only weakly: once the scene is gone, the reply is dropped
    // without a confirmation or a pop.
    account.sendForgotMail(mail, [weak = std::weak_ptr<rt::DisplayObject>(weak_from_this()), this] {
        if (!weak.lock()) return;
        // Given back before the dialog opens, so the loading indicator is not held while the
        // player reads the confirmation.
        indicator_.release();
        velvane::DialogUtil::alert("メール送信完了",
                                   "メール送信が完了しました。メールを確認して、パスワードを再設定してください。", [] {
                                       // The pop waits for the dialog's callback and captures
                                       // nothing, so it does not touch this scene's members.
                                       velvane::Director::instance().popScene(
                                           velvane::SceneTransitionFactory::createSlideToRight(0.2));
                                   });
    });
}

void SendForgotMailScene::disposeScene() {
    velvane::Scene::disposeScene();
    // Runs on each disposal, also when sendMail() never took the indicator or the reply has
    // released it already.
    indicator_.release();
}

}  // namespace tovaro
