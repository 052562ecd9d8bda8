#pragma once
// The game's the opening: the jellyfish sells the building under a contract; its end sets the opening flag.
#include "purrloft/scenes/MyBaseScene.h"

namespace purrloft {

class OpeningScene : public MyBaseScene {
public:
    OpeningScene() = default;

protected:
    void initDisplay() override;
};

}  // namespace purrloft
