/*
 * Compile-time colours as 0xRRGGBB without an alpha part; opacity is passed separately where a
 * rectangle is drawn, as in TovaroDisplayHelper::addRect.
 */
#pragma once
// The platform's palette, 24-bit RGB.
#include <cstdint>

namespace tovaro {

struct TovaroColors {
    static constexpr uint32_t LIGHT_BLUE = 0x65B6FF;
    static constexpr uint32_t BLUE = 0x339CFF;
    static constexpr uint32_t DARK_BLUE = 0x1A1A71;
    static constexpr uint32_t PINK = 0xFF349A;
    static constexpr uint32_t BOARDER_GRAY = 0x666666;
    static constexpr uint32_t GRADATION_GRAY_TOP = 0xFFFFFF;
    static constexpr uint32_t GRADATION_GRAY_BOTTOM = 0xCCCCCC;
};

}  // namespace tovaro
