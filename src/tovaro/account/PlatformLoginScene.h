#pragma once
// The platform's login screen as the member-only detour needs it: the explanation text and a
// return button. It ends itself with a pop of one level, a 0.2 s slide to the right and one
// parameter, success; the return button and the back key end it with false. The provider
// buttons and the login itself are not part of this screen yet.
#include <string>

#include "velvane/display/Scene.h"

namespace tovaro {

class PlatformLoginScene : public velvane::Scene {
public:
    explicit PlatformLoginScene(std::string explain);

    // Pops with [success]; later calls do nothing.
    void terminateThisScene(bool success);
    const std::string& explain() const { return explain_; }

protected:
    void initDisplay() override;

private:
    std::string explain_;
    bool terminated_ = false;
};

}  // namespace tovaro
