/*
 * Plays the first game's script through the shared opening, without restarting the building's age.
 */
#include "purrloft/scenes/opening/OpeningScene.h"

#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/scenes/opening/OpeningTexts.h"

namespace purrloft {

OpeningScene::OpeningScene() : OpeningBaseScene(OpeningTexts::STRINGS(), FlagId::COMPLETE_OPENING, false) {}

}  // namespace purrloft
