#pragma once
// A level-up bonus that adds a floor; the game's table holds none.
#include <cstdint>

#include "tovaro/level/LevelupBonus.h"

namespace purrloft {

class FloorBonus : public tovaro::LevelupBonus {
public:
    explicit FloorBonus(int32_t floorNum) : floorNum(floorNum) {}

    // The floor number followed by "階ができる".
    std::string displayText() const override;
    double numberParam() const override { return floorNum; }

    int32_t floorNum;
};

}  // namespace purrloft
