#pragma once
// A position whose x is drawn afresh from a list of ranges at every read.
#include <vector>

#include "purrloft/model/gamedata/resident/Position.h"
#include "velvane/util/Range.h"

namespace purrloft {

class RandomPosition : public Position {
public:
    RandomPosition(std::vector<velvane::Range> xRanges, int32_t y);

    // A new whole number over the ranges on every read.
    int32_t startX() const override;
    int32_t startBottomY() const override { return y_; }

    std::vector<velvane::Range> xRanges;

private:
    int32_t y_;
};

}  // namespace purrloft
