/*
 * Composites rectangles and glyph masks onto an RGBA bitmap. fillRect and drawMask trim their area
 * to the clip and pass each remaining pixel to blend, which mixes it with what is there. clear
 * ignores the clip.
 */
#include "runtime/native/OverlayCanvas.h"

#include <algorithm>
#include <cmath>

namespace rt::native {

OverlayCanvas::OverlayCanvas(Bitmap& target) : target_(target) { resetClip(); }

// Replaces the previous clip, not intersecting with it. A rectangle wholly outside the bitmap
// leaves an empty range, and nothing is drawn.
void OverlayCanvas::setClip(int x, int y, int w, int h) {
    clipX0_ = std::max(0, x);
    clipY0_ = std::max(0, y);
    clipX1_ = std::min(target_.width(), x + w);
    clipY1_ = std::min(target_.height(), y + h);
}

void OverlayCanvas::resetClip() {
    clipX0_ = clipY0_ = 0;
    clipX1_ = target_.width();
    clipY1_ = target_.height();
}

void OverlayCanvas::clear() { std::fill(target_.rgba().begin(), target_.rgba().end(), 0); }

void OverlayCanvas::blend(int x, int y, uint32_t rgb, double alpha) {
    if (x < clipX0_ || y < clipY0_ || x >= clipX1_ || y >= clipY1_ || alpha <= 0) return;
    uint8_t* p = target_.rgba().data() + (static_cast<size_t>(y) * target_.width() + x) * 4;
    const double sa = std::min(alpha, 1.0);
    const double da = p[3] / 255.0;
    // White at 0.5 over opaque black gives oa 1 and a grey of 128. Over a transparent pixel oa is
    // 0.5, and dividing by it keeps the colour at 255 with alpha 128.
    const double oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    const double src[3] = {double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)};
    for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(std::lround((src[i] * sa + p[i] * da * (1 - sa)) / oa));
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

void OverlayCanvas::fillRect(int x, int y, int w, int h, uint32_t rgb, double alpha) {
    int x0 = std::max(x, clipX0_), y0 = std::max(y, clipY0_);
    int x1 = std::min(x + w, clipX1_), y1 = std::min(y + h, clipY1_);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) blend(xx, yy, rgb, alpha);
}

void OverlayCanvas::drawMask(const uint8_t* mask, int w, int h, int x, int y, uint32_t rgb, double alpha) {
    int x0 = std::max(x, clipX0_), y0 = std::max(y, clipY0_);
    int x1 = std::min(x + w, clipX1_), y1 = std::min(y + h, clipY1_);
    for (int yy = y0; yy < y1; ++yy) {
        // Indexed from the untrimmed origin: a glyph at x = -3 starts drawing from its mask column
        // 3.
        const uint8_t* row = mask + static_cast<size_t>(yy - y) * w;
        for (int xx = x0; xx < x1; ++xx)
            if (uint8_t c = row[xx - x]) blend(xx, yy, rgb, alpha * c / 255.0);
    }
}

}  // namespace rt::native
