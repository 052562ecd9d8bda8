#pragma once
// A level-up bonus that puts a room kind on sale.
#include "tovaro/level/LevelupBonus.h"

namespace purrloft {

class RoomInfo;

class RoomUnlockBonus : public tovaro::LevelupBonus {
public:
    explicit RoomUnlockBonus(const RoomInfo& room) : info(&room) {}

    // The room's name followed by "が購入可能になる".
    std::string displayText() const override;
    // The room's id.
    double numberParam() const override;

    const RoomInfo* info;
};

}  // namespace purrloft
