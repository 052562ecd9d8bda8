#pragma once
// The level-up table a game installs: record i describes level i + 1 (the first record is the
// starting level, whose need is never consumed and whose bonuses are held from the start).
#include <cstdint>
#include <vector>

#include "tovaro/level/LevelupRecord.h"

namespace tovaro {

class LevelupTable {
public:
    static constexpr uint32_t NO_MORE_EXP = 2147483647;

    explicit LevelupTable(std::vector<LevelupRecordPtr> records);

    const std::vector<LevelupRecordPtr>& records() const { return records_; }
    uint32_t maxLevel() const { return static_cast<uint32_t>(records_.size()); }
    // The need of record level (from level to level + 1); NO_MORE_EXP past the table.
    uint32_t getNeedExp(uint32_t level) const;
    // The single bonus of record level; a new MaxLevelBonus past the table.
    LevelupBonusPtr getBonus(uint32_t level) const;
    // The bonuses of a multi-bonus record; one new MaxLevelBonus past the table. Throws rt::Error
    // for a single-bonus record.
    std::vector<LevelupBonusPtr> getBonuses(uint32_t level) const;

private:
    std::vector<LevelupRecordPtr> records_;
};

}  // namespace tovaro
