#pragma once
// Where a resident stands in a room: the x of its left edge and the y of its bottom edge.
#include <cstdint>

namespace purrloft {

class Position {
public:
    virtual ~Position() = default;
    virtual int32_t startX() const = 0;
    virtual int32_t startBottomY() const = 0;
};

}  // namespace purrloft
