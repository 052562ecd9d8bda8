#pragma once
// The close of a game once its debt is paid: the landlord's last lines over the opening's
// background, one balloon per tap, then a fade to white, the ending's flag and the afterword
// page; closing the page leads to the money screen through a white loading scene.
#include <memory>
#include <string>

#include "purrloft/scenes/opening/StoryScene.h"
#include "runtime/display/Quad.h"

namespace purrloft {

class EndingScene : public StoryScene {
public:
    static constexpr const char* AFTERWORD_PAGE = "atogaki_PURRLOFT.html";
    static constexpr const char* AFTERWORD_PAGE_SECOND = "atogaki_ext_PURRLOFT.html";

    // The lines of the game in progress; loads the opening atlas.
    EndingScene();

    // The afterword page of the game in progress, on the content host.
    static std::string afterwordUrl();

    const std::shared_ptr<rt::Quad>& whiteCover() const { return whiteCover_; }

protected:
    void initDisplay() override;
    void disposeScene() override;
    void onScriptEnd() override;

private:
    void updateScreenIn(double);
    void showAfterword();
    void goToMoneyScene();

    std::shared_ptr<rt::Quad> whiteCover_;
};

}  // namespace purrloft
