#pragma once
// The login of one provider, started at once (the share screen's unlinked networks): the
// provider's web login under the login title; return, or the back key, ends it and asks for
// the tokens all the same. It ends with one pop carrying whether the player is logged in.
#include <string>

#include "tovaro/account/AbstractLoginScene.h"

namespace tovaro {

class InstantLoginScene : public AbstractLoginScene {
public:
    explicit InstantLoginScene(std::string providerName);

    const std::string& providerName() const { return providerName_; }

protected:
    void initDisplay() override;
    void initAfterDisplay() override;
    void doAfterGettingListAuthProviders() override;

private:
    std::string providerName_;
};

}  // namespace tovaro
