#pragma once
// The game's level-up table for the platform's user level: ten levels with their bonuses.
#include <memory>

#include "tovaro/level/LevelupTable.h"

namespace purrloft {

class LevelData {
public:
    LevelData() = delete;

    // Built on first access (reading the room table), the same table afterwards.
    static const std::shared_ptr<tovaro::LevelupTable>& TABLE();
};

}  // namespace purrloft
