/*
 * Drives the mail login and the forgotten-password screen by taps and typed text against the
 * in-process server. open() reaches the mail login the way a user does, through the platform
 * login, so the first scene and the platform login both lie under it. fill() writes into the fake
 * native fields, and the tests then read the dialog, the server's record and the scene stack.
 * Checks on input need no waiting, while anything the server answers has to be pumped for.
 */
#include "tovaro/account/MailLoginScene.h"

#include <gtest/gtest.h>

#include "runtime/native/FakeTextField.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/account/LoginTestApp.h"
#include "tovaro/account/PlatformLoginScene.h"
#include "tovaro/account/SendForgotMailScene.h"
#include "velvane/native_stage/XStageText.h"

namespace tovaro::test {
namespace {

class MailLoginSceneTest : public LoginTestApp {
protected:
    void SetUp() override {
        LoginTestApp::SetUp();
        // The account the tests log in with: "pw-1" gets in, while "wrong" is refused with error
        // 1201.
        server.accounts().addUser("neko@example.com", "pw-1");
    }
    // The platform login, then its mail button.
    std::shared_ptr<MailLoginScene> open() {
        login = push(velvane::make<PlatformLoginScene>("ログイン"));
        // The provider buttons come from the server's list, so a tap before it has arrived would
        // find no "email" child.
        EXPECT_TRUE(pump([&] { return login->providerList() != nullptr; }));
        tapOn(login->getChildByName("email"));
        // running() gives null until a scene of the asked type runs, so that test has to come
        // before isActive().
        EXPECT_TRUE(pump([&] { return running<MailLoginScene>() && running<MailLoginScene>()->isActive(); }));
        return running<MailLoginScene>();
    }
    // The pointer is borrowed from the stage text and is null when the native field is not a fake
    // one.
    static rt::native::FakeTextField* field(const std::shared_ptr<velvane::XStageText>& text) {
        return dynamic_cast<rt::native::FakeTextField*>(text->stageText().get());
    }
    void fill(const MailLoginScene& scene, const std::string& mail, const std::string& password) {
        field(scene.mailInput())->replaceAll(mail);
        field(scene.passwordInput())->replaceAll(password);
    }
    std::shared_ptr<PlatformLoginScene> login;
};

TEST_F(MailLoginSceneTest, EmptyFieldsAreReportedBeforeAnyCallTheAddressFirst) {
    auto scene = open();
    EXPECT_TRUE(field(scene->passwordInput())->displayAsPassword());
    EXPECT_FALSE(field(scene->mailInput())->displayAsPassword());
    // The first row leaves both fields empty and still gets the address message, which is what
    // proves the order of the checks.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "", "メールアドレスが入力されていません"},
        {"", "pw-1", "メールアドレスが入力されていません"},
        {"neko@example.com", "", "パスワードが入力されていません"},
    };
    for (const auto& [mail, password, message] : cases) {
        fill(*scene, mail, password);
        tapOn(scene->getChildByName("login"));
        // No pump before this: the message has to be up without a server reply.
        ASSERT_TRUE(dialogShown());
        EXPECT_EQ(dialogTitle(), "エラー");
        EXPECT_EQ(dialogMessage(), message);
        closeDialog();
    }
    EXPECT_TRUE(server.calls("loginWithMailPasswordCredentials").empty());
}

TEST_F(MailLoginSceneTest, ARefusedLoginStaysForAnotherTryAndASuccessReturnsToTheBottomScene) {
    auto scene = open();
    ASSERT_TRUE(scene->registButton());
    tapOn(scene->registButton());
    // Registration happens in the system browser, so the tap leaves the mail login running and
    // only adds to opened.
    EXPECT_EQ(opened, std::vector<std::string>{server.root() + "regist"});

    fill(*scene, "neko@example.com", "wrong");
    tapOn(scene->getChildByName("login"));
    ASSERT_TRUE(pump([&] { return dialogShown(); }));
    EXPECT_EQ(dialogMessage(), "1201 メールアドレスまたはパスワードが正しくありません");
    EXPECT_TRUE(noIndicator());
    closeDialog();
    EXPECT_EQ(director().runningScene(), scene);

    fill(*scene, "neko@example.com", "pw-1");
    tapOn(scene->getChildByName("login"));
    // One success takes away two scenes, the mail login and the platform login under it, so the
    // stack ends up empty.
    ASSERT_TRUE(shows(first));
    EXPECT_TRUE(director().stackScenes().empty());
    EXPECT_TRUE(AccountService::instance().isLogin());
    EXPECT_TRUE(noIndicator());
    // No return callback runs: the platform login was passed over.
    EXPECT_TRUE(returned.empty());
    // Logged in, the screen offers no registration.
    EXPECT_FALSE(velvane::make<MailLoginScene>(AccountService::instance().providerList()->get("email"))->registButton());
}

TEST_F(MailLoginSceneTest, TheForgottenPasswordMailGoesOutAndItsConfirmationClosesTheScreen) {
    auto mail = open();
    tapOn(mail->getChildByName("forget_password"));
    ASSERT_TRUE(pump([&] { return running<SendForgotMailScene>() && running<SendForgotMailScene>()->isActive(); }));
    auto scene = running<SendForgotMailScene>();
    auto send = scene->getChildByName("send_mail");
    tapOn(send);
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogMessage(), "メールアドレスが入力されていません");
    closeDialog();
    field(scene->mailInput())->replaceAll("neko@example.com");
    tapOn(send);
    ASSERT_TRUE(pump([&] { return dialogShown(); }));
    EXPECT_EQ(dialogTitle(), "メール送信完了");
    EXPECT_EQ(dialogMessage(), "メール送信が完了しました。メールを確認して、パスワードを再設定してください。");
    // Exactly one entry, so the earlier tap with an empty field sent nothing.
    EXPECT_EQ(server.accounts().forgotMails(), std::vector<std::string>{"neko@example.com"});
    EXPECT_TRUE(noIndicator());
    closeDialog();
    // Closing the confirmation leads back one scene only, to the mail login, since nobody is
    // logged in yet.
    EXPECT_TRUE(shows(mail));
}

}  // namespace
}  // namespace tovaro::test
