#pragma once
// The reel's sequence and candidate ids from a room kind's resident candidates.
#include <cstdint>
#include <vector>

#include "purrloft/model/gamedata/ResidentCandidate.h"

namespace purrloft {

class SlotHelper {
public:
    SlotHelper() = delete;

    static constexpr int SWAPS = 100;

    // Each candidate's id written weight times in candidate order (weights below 0 count as
    // 0), then SWAPS exchanges of two positions drawn over the whole list; empty when the
    // weights sum to 0.
    static std::vector<int32_t> createSlotIds(const std::vector<ResidentCandidate>& candidates);
    // The candidates' ids in their order.
    static std::vector<int32_t> createCharaIds(const std::vector<ResidentCandidate>& candidates);
};

}  // namespace purrloft
