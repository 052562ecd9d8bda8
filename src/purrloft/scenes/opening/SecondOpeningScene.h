#pragma once
// The game's the second game's opening; its end sets the second opening's flag.
#include "purrloft/scenes/MyBaseScene.h"

namespace purrloft {

class SecondOpeningScene : public MyBaseScene {
public:
    SecondOpeningScene() = default;

protected:
    void initDisplay() override;
};

}  // namespace purrloft
