/*
 * Builds the box bonus's text: a maxGold of 3500 gives "3500まで集金可能になる".
 */
#include "purrloft/model/gamedata/level/BoxBonus.h"

#include "runtime/base/Number.h"

namespace purrloft {

std::string BoxBonus::displayText() const { return rt::numberToString(maxGold) + "まで集金可能になる"; }

}  // namespace purrloft
