#pragma once
// A position at one fixed point.
#include "purrloft/model/gamedata/resident/Position.h"

namespace purrloft {

class FixedPosition : public Position {
public:
    FixedPosition(int32_t x, int32_t y) : x_(x), y_(y) {}

    int32_t startX() const override { return x_; }
    int32_t startBottomY() const override { return y_; }

private:
    int32_t x_;
    int32_t y_;
};

}  // namespace purrloft
