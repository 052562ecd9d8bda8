#pragma once
// Drawing onto an RGBA bitmap (straight alpha) for the native overlays: blended rectangles and
// coverage masks (glyphs), clipped to a rectangle.
#include <cstdint>

#include "runtime/data/Bitmap.h"

namespace rt::native {

class OverlayCanvas {
public:
    explicit OverlayCanvas(Bitmap& target);

    Bitmap& target() { return target_; }
    // Later drawing stays inside this rectangle (and the bitmap).
    void setClip(int x, int y, int w, int h);
    void resetClip();

    // Fills with a colour at an opacity of 0 to 1, blended over what is there.
    void fillRect(int x, int y, int w, int h, uint32_t rgb, double alpha = 1);
    // Blends a coverage mask (one byte a pixel, w a row) in that colour with its top left at (x, y).
    void drawMask(const uint8_t* mask, int w, int h, int x, int y, uint32_t rgb, double alpha = 1);
    // Clears to transparent.
    void clear();

private:
    void blend(int x, int y, uint32_t rgb, double alpha);
    Bitmap& target_;
    int clipX0_, clipY0_, clipX1_, clipY1_;
};

}  // namespace rt::native
