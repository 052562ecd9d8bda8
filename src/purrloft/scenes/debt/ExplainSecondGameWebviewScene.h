#pragma once
// The page that explains the second game, with a start button in its top bar: with 5000兆 gold
// the game is reset for the second game, saved, and prepared for it behind a black loading
// scene; with less a dialog says what is missing.
#include <memory>

#include "tovaro/display/WebViewScene.h"

namespace purrloft {

class GameButton;

class ExplainSecondGameWebviewScene : public tovaro::WebViewScene {
public:
    static constexpr const char* PAGE = "secondgame_PURRLOFT.html";
    static constexpr double REQUIRED_GOLD = 5000000000000000;

    ExplainSecondGameWebviewScene();

    const std::shared_ptr<GameButton>& startButton() const { return startButton_; }

protected:
    void initDisplay() override;

private:
    void onPushStart();

    std::shared_ptr<GameButton> startButton_;
};

}  // namespace purrloft
