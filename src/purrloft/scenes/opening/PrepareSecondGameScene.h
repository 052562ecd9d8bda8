#pragma once
// The black scene between the reset for the second game and the second opening. On Android it
// asks the player to restart the app and quits; elsewhere it swaps the character bundle, the
// common interface atlas, the header and the tab bar for their second-game variants in place
// and goes on to the second opening once the bundle has loaded (or has failed for good).
#include "purrloft/scenes/MyBaseScene.h"

namespace purrloft {

class PrepareSecondGameScene : public MyBaseScene {
public:
    static constexpr const char* RESTART_TITLE = "再起動してください";
    static constexpr const char* RESTART_MESSAGE =
        "裏モードの準備のため、一度アプリを終了します。お手数ですがアプリの再起動をお願いします。";

    PrepareSecondGameScene();

protected:
    void initDisplay() override;

private:
    void askRestart(double);
    void swapAssets(double);
    void goToSecondOpening(double);
};

}  // namespace purrloft
