#pragma once
// A label chip: a text in white with a dark shadow of the chip's colour, on a field tinted with
// that colour.
#include <cstdint>
#include <string>

#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class PropertyLabel : public velvane::VelvaneSprite {
public:
    PropertyLabel(const std::string& text, uint32_t color, double width, int fontSize = 14);

    // Each of the colour's components times 0.3, cut to a whole number.
    static uint32_t darkShade(uint32_t color);
};

}  // namespace purrloft
