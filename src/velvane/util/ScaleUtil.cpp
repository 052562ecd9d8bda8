/*
 * Scales by the side that fills the box first: 100 x 50 in 200 x 200 compares 0.5 with 1, so the
 * result is 200 x 100.
 */
#include "velvane/util/ScaleUtil.h"

namespace velvane {

rt::Rectangle ScaleUtil::getFitRect(const rt::Rectangle& rect, uint32_t width, uint32_t height) {
    const double w = width, h = height;
    const double r = rect.height / rect.width;
    const double t = h / w;
    if (r < t) return {rect.x, rect.y, w, w / rect.width * rect.height};
    if (r > t) return {rect.x, rect.y, h / rect.height * rect.width, h};
    // Equal ratios end here, and so does NaN from 0 / 0, since both comparisons are false for it.
    return {rect.x, rect.y, w, h};
}

}  // namespace velvane
