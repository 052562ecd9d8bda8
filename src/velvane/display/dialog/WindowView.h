#pragma once
// The drawn frame of a dialog window as one batch of rectangles: a grey frame, an orange header
// in gradient bands with a seam bar, and a light body fading to yellow.
#include <cstdint>

#include "runtime/display/QuadBatch.h"

namespace velvane {

class WindowView : public rt::QuadBatch {
public:
    static constexpr uint32_t HEADER_HEIGHT = 42;
    static constexpr uint32_t BOADER_SIZE = 2;
    static constexpr uint32_t BOADER_COLOR = 0x666666;

    WindowView(uint32_t width, uint32_t height);

    uint32_t viewWidth() const { return viewWidth_; }
    uint32_t viewHeight() const { return viewHeight_; }
    const char* className() const override { return "WindowView"; }

private:
    uint32_t viewWidth_, viewHeight_;
};

}  // namespace velvane
