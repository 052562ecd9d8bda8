#pragma once
// A level-up bonus that enlarges the rent box.
#include <cstdint>

#include "tovaro/level/LevelupBonus.h"

namespace purrloft {

class BoxBonus : public tovaro::LevelupBonus {
public:
    BoxBonus(int32_t maxGold, int32_t width) : width(width), maxGold(maxGold) {}

    // The max gold followed by "まで集金可能になる".
    std::string displayText() const override;
    double numberParam() const override { return maxGold; }

    int32_t width;
    int32_t maxGold;
};

}  // namespace purrloft
