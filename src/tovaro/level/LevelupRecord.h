#pragma once
// One level of the level-up table: the experience that takes a player to it and its bonus.
#include <cstdint>
#include <memory>

#include "tovaro/level/LevelupBonus.h"

namespace tovaro {

class LevelupRecord {
public:
    LevelupRecord(uint32_t needExp, LevelupBonusPtr bonus);
    virtual ~LevelupRecord() = default;

    uint32_t needExp;
    // May be empty.
    LevelupBonusPtr bonus;
};

using LevelupRecordPtr = std::shared_ptr<LevelupRecord>;

}  // namespace tovaro
