/*
 * Keeps the ranges and draws from them on each startX call, so a caller needing one x must store
 * it.
 */
#include "purrloft/model/gamedata/resident/RandomPosition.h"

#include "velvane/util/RandomUtil.h"

namespace purrloft {

RandomPosition::RandomPosition(std::vector<velvane::Range> ranges, int32_t y) : xRanges(std::move(ranges)), y_(y) {}

int32_t RandomPosition::startX() const { return velvane::RandomUtil::generateIntFromRanges(xRanges); }

}  // namespace purrloft
