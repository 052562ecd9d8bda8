/*
 * Lays quads over each other from back to front, so that only a ring of each border stays in view
 * around the body. Everything is added once, in the constructor.
 */
#include "velvane/display/button/TovaroButtonBackground.h"

#include <cmath>

#include "runtime/display/Quad.h"
#include "velvane/display/helper/QuadBatchUtil.h"
#include "velvane/display/helper/QuadUtil.h"

namespace velvane {

namespace {
constexpr uint32_t BODY_UPPER_COLOR = 0xF5F7BA;
}  // namespace

TovaroButtonBackground::TovaroButtonBackground(uint32_t width, uint32_t height)
    : buttonWidth_(width), buttonHeight_(height) {
    const double w = width, h = height, border = BOADER_SIZE;
    rt::Quad outer(w, h, OUT_BOADER_COLOR);
    addQuad(outer);
    rt::Quad inner(w - 2 * border, h - 2 * border, IN_BOADER_COLOR);
    inner.setPosition(border, border);
    addQuad(inner);

    const double bodyX = 2 * border, bodyY = 2 * border;
    const double bodyWidth = w - 4 * border, bodyHeight = h - 4 * border;
    rt::Quad upper(bodyWidth, bodyHeight / 2, BODY_UPPER_COLOR);
    upper.setPosition(bodyX, bodyY);
    addQuad(upper);
    // The borders take 4 * 2 = 8 points from each dimension: 100 by 40 leaves a body of 92 by 32,
    // with the gradient starting at y 4 + 16 = 20. A negative size must not reach the casts to
    // uint32_t below, which would be undefined.
    if (bodyWidth <= 0 || bodyHeight <= 0) return;
    QuadBatchUtil::addQuads(*this, QuadUtil::createMultipleVerticalGradations(
                                       static_cast<uint32_t>(bodyWidth), static_cast<uint32_t>(std::floor(bodyHeight / 2)),
                                       {0xFFDD59, 0xFFD71E, 0xFFFF8F}, bodyX, bodyY + bodyHeight / 2));
}

}  // namespace velvane
