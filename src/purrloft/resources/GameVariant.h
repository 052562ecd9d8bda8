#pragma once
// Which game is in progress, as the asset catalogue asks it at every call: the second game
// exactly when the game model's isSecondGame says so. The model installs its answer; until it
// does (and in tests that set it) the first game is assumed.
#include <functional>

namespace purrloft {

class GameVariant {
public:
    GameVariant() = delete;

    static bool isSecondGame();
    // The model's answer, asked afresh at each call; null goes back to the first game.
    static void setSource(std::function<bool()> isSecondGame);
    static void resetForTest();
};

}  // namespace purrloft
