/*
 * Answers level lookups by record index. Since record i describes level i + 1, passing the current
 * level finds the record of the next one.
 */
#include "tovaro/level/LevelupTable.h"

#include <memory>
#include <utility>

#include "runtime/base/Error.h"
#include "tovaro/level/MaxLevelBonus.h"
#include "tovaro/level/MultiBonusLevelRecord.h"

namespace tovaro {

LevelupTable::LevelupTable(std::vector<LevelupRecordPtr> records) : records_(std::move(records)) {}

uint32_t LevelupTable::getNeedExp(uint32_t level) const {
    // With three records, level 1 reads record 1, the step to level 2, while level 3 is past the
    // end and gives NO_MORE_EXP.
    return level < records_.size() ? records_[level]->needExp : NO_MORE_EXP;
}

LevelupBonusPtr LevelupTable::getBonus(uint32_t level) const {
    if (level < records_.size()) return records_[level]->bonus;
    return std::make_shared<MaxLevelBonus>();
}

std::vector<LevelupBonusPtr> LevelupTable::getBonuses(uint32_t level) const {
    if (level >= records_.size()) return {std::make_shared<MaxLevelBonus>()};
    if (auto multi = std::dynamic_pointer_cast<MultiBonusLevelRecord>(records_[level])) return multi->bonuses;
    throw rt::Error("getBonusesはMultiBonusLevelRecordにのみ対応しています");
}

}  // namespace tovaro
