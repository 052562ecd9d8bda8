/*
 * Points the inherited rename form at the player's name; a name not yet set reads as empty.
 */
#include "purrloft/scenes/etc/UserNameScene.h"

#include "purrloft/GlobalAccessors.h"
#include "purrloft/model/persistence/UserData.h"

namespace purrloft {

std::string UserNameScene::getNameFromData() const { return $ud().playerName.value_or(""); }

void UserNameScene::updateData(const std::string& name) { $ud().playerName = name; }

}  // namespace purrloft
