#pragma once
// The platform's login screen: an explanation, one button per provider the server offers
// (Twitter, mixi, mail; Facebook has none here) and the return button. A provider button
// starts that provider's web login; the mail button opens the mail login. It ends with one pop
// carrying whether the player is logged in.
#include <string>
#include <vector>

#include "tovaro/account/AbstractLoginScene.h"
#include "velvane/display/button/ImageButton.h"

namespace velvane {
class XStaticStageText;
}

namespace tovaro {

class PlatformLoginScene : public AbstractLoginScene {
public:
    explicit PlatformLoginScene(std::string explain);

    const std::string& explain() const { return explain_; }
    // The provider buttons, in order, once the list has arrived.
    const std::vector<velvane::ImageButtonPtr>& providerButtons() const { return providerButtons_; }

protected:
    void initDisplay() override;
    void initAfterDisplay() override;
    void doAfterGettingListAuthProviders() override;

private:
    void onButton(const std::string& name);

    std::string explain_;
    std::vector<velvane::ImageButtonPtr> providerButtons_;
};

}  // namespace tovaro
