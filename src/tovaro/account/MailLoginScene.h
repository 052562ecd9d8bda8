#pragma once
// The platform's mail login: the mail address and a masked password, the login button, the
// forgotten-password screen and, while nobody is logged in, the registration page in the
// system browser. A login that succeeds returns to the bottom scene of the stack; a refused
// one leaves the screen open for another try.
#include <memory>

#include "tovaro/display/LoadingIconHold.h"
#include "velvane/display/Scene.h"
#include "velvane/display/button/ImageButton.h"

namespace velvane {
class XStageText;
}

namespace tovaro {

class Provider;

class MailLoginScene : public velvane::Scene {
public:
    explicit MailLoginScene(std::shared_ptr<const Provider> mailProvider);

    const std::shared_ptr<velvane::XStageText>& mailInput() const { return mailInput_; }
    const std::shared_ptr<velvane::XStageText>& passwordInput() const { return passwordInput_; }
    // Null while a player is logged in.
    const velvane::ImageButtonPtr& registButton() const { return registButton_; }

    void disposeScene() override;

protected:
    void initDisplay() override;

private:
    void login();
    void onLoggedIn();

    std::shared_ptr<const Provider> mailProvider_;
    std::shared_ptr<velvane::XStageText> mailInput_, passwordInput_;
    velvane::ImageButtonPtr registButton_;
    LoadingIconHold indicator_;
};

}  // namespace tovaro
