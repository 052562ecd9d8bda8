/*
 * Reads the room's name and id through the stored pointer, so the RoomInfo must outlive the bonus.
 */
#include "purrloft/model/gamedata/level/RoomUnlockBonus.h"

#include "purrloft/model/gamedata/RoomInfo.h"

namespace purrloft {

std::string RoomUnlockBonus::displayText() const { return info->roomName + "が購入可能になる"; }

double RoomUnlockBonus::numberParam() const { return info->id; }

}  // namespace purrloft
