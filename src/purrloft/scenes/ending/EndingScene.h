#pragma once
// The game's the ending shown once the debt is paid; its end sets the ending flag.
#include "purrloft/scenes/MyBaseScene.h"

namespace purrloft {

class EndingScene : public MyBaseScene {
public:
    EndingScene() = default;

protected:
    void initDisplay() override;
};

}  // namespace purrloft
