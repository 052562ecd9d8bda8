/*
 * Stores one level's experience need and takes over its bonus pointer.
 */
#include "tovaro/level/LevelupRecord.h"

#include <utility>

namespace tovaro {

LevelupRecord::LevelupRecord(uint32_t need, LevelupBonusPtr b) : needExp(need), bonus(std::move(b)) {}

}  // namespace tovaro
