#pragma once
// The outcome of one UserLevel::addExp: levels gained, the level before and after, the bonuses
// of the levels reached, and whether the last level was reached.
#include <cstdint>
#include <vector>

#include "tovaro/level/LevelupBonus.h"

namespace tovaro {

class AddExpResult {
public:
    explicit AddExpResult(uint32_t level) : currentLevel(level), oldLevel(level) {}

    uint32_t upLevel = 0;
    uint32_t currentLevel;
    uint32_t oldLevel;
    std::vector<LevelupBonusPtr> bonuses;
    bool isMaxLevel = false;
};

}  // namespace tovaro
