/*
 * Works out the row afresh at each call; the check for a running scene must come first because the
 * scene is dereferenced below.
 */
#include "purrloft/ui/ConditionGlobalTabNavigate.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "velvane/Director.h"

namespace purrloft {

bool ConditionGlobalTabNavigate::isTrue() const {
    velvane::Director& d = $d();
    if (!d.isRunningScene()) return false;
    const auto& flags = $ud().flags;
    return !isSceneClass_(*d.runningScene()) && flags[onFlagId_] && !flags[offFlagId_];
}

}  // namespace purrloft
