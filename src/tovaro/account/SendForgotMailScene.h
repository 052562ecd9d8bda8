#pragma once
// The forgotten-password screen: the player's mail address and a button that has the platform
// send the mail for setting a new password; the confirmation's OK closes the screen.
#include <memory>

#include "tovaro/display/LoadingIconHold.h"
#include "velvane/display/Scene.h"

namespace velvane {
class XStageText;
}

namespace tovaro {

class SendForgotMailScene : public velvane::Scene {
public:
    static constexpr const char* EXPLAIN =
        "登録に使用したメールアドレスを入力してください。パスワード再設定のご案内をお送りします。";

    SendForgotMailScene() = default;

    const std::shared_ptr<velvane::XStageText>& mailInput() const { return mailInput_; }

    void disposeScene() override;

protected:
    void initDisplay() override;

private:
    void sendMail();

    std::shared_ptr<velvane::XStageText> mailInput_;
    LoadingIconHold indicator_;
};

}  // namespace tovaro
