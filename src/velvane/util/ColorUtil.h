#pragma once
// 24-bit colours 0xRRGGBB taken apart and put together.
#include <cstdint>

namespace velvane {

class ColorUtil {
public:
    static uint32_t getR(uint32_t color) { return (color >> 16) & 255; }
    static uint32_t getG(uint32_t color) { return (color >> 8) & 255; }
    static uint32_t getB(uint32_t color) { return color & 255; }
    // Unmasked: a component above 255 spills into its neighbour.
    static uint32_t toRgb(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }
};

}  // namespace velvane
