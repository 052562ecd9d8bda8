#pragma once
// The second game's opening: the same story for a building priced 9999垓 gold, with the player's
// name kept from the first game; its end sets the second opening's flag, renames the building
// and counts its age from then. The jellyfish music restarts on every activation.
#include "purrloft/scenes/opening/OpeningBaseScene.h"

namespace purrloft {

class SecondOpeningScene : public OpeningBaseScene {
public:
    SecondOpeningScene();

protected:
    void initAfterDisplay() override;
    // The name kept from the first game (empty when there is none).
    std::string initialName() const override;
};

}  // namespace purrloft
