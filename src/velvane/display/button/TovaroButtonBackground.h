#pragma once
// The face of the platform's labelled button, drawn as one batch: a white outer border, a grey
// inner border and a body whose upper half is pale yellow and whose lower half runs through two
// bands of yellow gradient.
#include <cstdint>

#include "runtime/display/QuadBatch.h"
#include "velvane/VelvaneInternal.h"

namespace velvane {

class TovaroButtonBackground : public rt::QuadBatch {
public:
    static constexpr uint32_t BOADER_SIZE = 2;
    static constexpr uint32_t OUT_BOADER_COLOR = 0xFFFFFF;
    static constexpr uint32_t IN_BOADER_COLOR = 0x666666;

    // Width and height of at least 8 points, so that the body has a size.
    TovaroButtonBackground(uint32_t width, uint32_t height);

    double buttonWidth(VelvaneInternal) const { return buttonWidth_; }
    double buttonHeight(VelvaneInternal) const { return buttonHeight_; }
    const char* className() const override { return "TovaroButtonBackground"; }

private:
    double buttonWidth_, buttonHeight_;
};

}  // namespace velvane
