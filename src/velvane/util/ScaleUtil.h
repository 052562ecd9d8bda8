#pragma once
// Aspect fitting of rectangles.
#include <cstdint>

#include "runtime/base/Geom.h"

namespace velvane {

class ScaleUtil {
public:
    // A rectangle at rect's position, rect's size scaled to fit inside width x height with its
    // proportions; a rectangle of the box's shape (or of no shape, 0 x 0) gets the box size.
    static rt::Rectangle getFitRect(const rt::Rectangle& rect, uint32_t width, uint32_t height);
};

}  // namespace velvane
