/*
 * Checks the running scene and two flags.
 */
#include "purrloft/tutorial/ConditionSceneAndFlag.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "velvane/Director.h"

namespace purrloft {

bool ConditionSceneAndFlag::isTrue() const {
    velvane::Director* director = velvane::Director::existing();
    // These checks come first because the lines below dereference the scene and read the player
    // record.
    if (!director || !director->isRunningScene() || !$g().userData) return false;
    const auto& flags = $ud().flags;
    // Flag ids serve directly as indexes.
    return sceneClass_(*director->runningScene()) && flags[static_cast<size_t>(onFlagId_)] &&
           !flags[static_cast<size_t>(offFlagId_)];
}

}  // namespace purrloft
