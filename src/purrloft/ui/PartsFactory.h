#pragma once
// The parts every game screen is made of: the scene background, the return button and
// outlined text.
#include <cstdint>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "velvane/display/button/VelvaneButton.h"

namespace purrloft {

class PartsFactory {
public:
    PartsFactory() = delete;

    // The scene background's colours, top and bottom.
    static constexpr uint32_t BG_TOP_COLOR = 0xFFFFFF;
    static constexpr uint32_t BG_BOTTOM_COLOR = 0xC1D2D4;

    // A white-to-pale-blue gradient from y = top down to y 386, just behind the tab bar.
    static rt::QuadPtr crateSceneBgQuad(double top = 29);
    // The return button at (8, 344): the button sound, then a pop with a slide to the right.
    static velvane::VelvaneButtonPtr createReturnButton();
    // Eight copies of the field in the colour, offset by width points in every direction, under
    // the field itself; the field moves into the returned container.
    static rt::DisplayObjectContainerPtr createBorderTextField(const rt::TextFieldPtr& textField, uint32_t color,
                                                               int width = 1);
};

}  // namespace purrloft
