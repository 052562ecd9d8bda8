#pragma once
// The first game's opening: the landlord hands the building over under a sales contract signed
// with the player's name and lends its price; its end sets the opening's flag and names the
// building.
#include "purrloft/scenes/opening/OpeningBaseScene.h"

namespace purrloft {

class OpeningScene : public OpeningBaseScene {
public:
    OpeningScene();

protected:
    // The first name is typed into an empty box.
    std::string initialName() const override { return ""; }
};

}  // namespace purrloft
