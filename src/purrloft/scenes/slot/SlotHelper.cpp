/*
 * Turns weighted candidates into the reel's shuffled strip, in which a resident's share of the
 * cells equals its share of the weights, and into a plain id list.
 */
#include "purrloft/scenes/slot/SlotHelper.h"

#include <utility>

#include "velvane/util/RandomUtil.h"

namespace purrloft {

std::vector<int32_t> SlotHelper::createSlotIds(const std::vector<ResidentCandidate>& candidates) {
    std::vector<int32_t> ids;
    // Ids 5 and 7 with weights 2 and 1 give 5, 5, 7 before the swaps.
    for (const auto& c : candidates)
        for (int32_t i = 0; i < c.weight; ++i) ids.push_back(c.residentId);
    // An empty list has no last position to draw from.
    if (ids.empty()) return ids;
    const auto last = static_cast<int32_t>(ids.size()) - 1;
    for (int i = 0; i < SWAPS; ++i) {
        const auto a = static_cast<size_t>(velvane::RandomUtil::generateInt(0, last));
        const auto b = static_cast<size_t>(velvane::RandomUtil::generateInt(0, last));
        std::swap(ids[a], ids[b]);
    }
    return ids;
}

std::vector<int32_t> SlotHelper::createCharaIds(const std::vector<ResidentCandidate>& candidates) {
    std::vector<int32_t> ids;
    for (const auto& c : candidates) ids.push_back(c.residentId);
    return ids;
}

}  // namespace purrloft
