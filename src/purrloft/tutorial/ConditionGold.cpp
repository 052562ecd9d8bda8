/*
 * Adds a gold minimum to the base check, which runs first and guards the player record.
 */
#include "purrloft/tutorial/ConditionGold.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "tovaro/level/UserLevel.h"

namespace purrloft {

bool ConditionGold::isTrue() const { return ConditionSceneAndFlag::isTrue() && $ud().level->gold() >= gold_; }

}  // namespace purrloft
