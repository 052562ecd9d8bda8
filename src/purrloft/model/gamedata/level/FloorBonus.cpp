/*
 * Builds the floor bonus's text: a floorNum of 5 gives "5階ができる".
 */
#include "purrloft/model/gamedata/level/FloorBonus.h"

#include "runtime/base/Number.h"

namespace purrloft {

std::string FloorBonus::displayText() const { return rt::numberToString(floorNum) + "階ができる"; }

}  // namespace purrloft
