/*
 * Keeps the bonus list itself and gives the base record a null bonus.
 */
#include "tovaro/level/MultiBonusLevelRecord.h"

#include <utility>

namespace tovaro {

MultiBonusLevelRecord::MultiBonusLevelRecord(uint32_t need, std::vector<LevelupBonusPtr> list)
    : LevelupRecord(need, nullptr), bonuses(std::move(list)) {}

}  // namespace tovaro
