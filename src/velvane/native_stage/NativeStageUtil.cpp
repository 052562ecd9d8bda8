/*
 * Maps stage coordinates to screen pixels: positions are scaled and shifted by the viewport's
 * origin, lengths are only scaled.
 */
#include "velvane/native_stage/NativeStageUtil.h"

#include "velvane/Velvane.h"

namespace velvane {

double NativeStageUtil::scale() {
    const uint32_t width = Velvane::stageWidth();
    // Both axes share this factor, taken from the widths: 960 over 640 gives 1.5. A stage of zero
    // width gives 1 instead of a division by zero.
    return width ? Velvane::viewPort().width / width : 1.0;
}

// With a viewport at x 20 and scale 1.5, stage x 100 lands on 170.
rt::Point NativeStageUtil::stageToNativePoint(rt::Point point) {
    const rt::Rectangle view = Velvane::viewPort();
    const double s = scale();
    return {view.x + point.x * s, view.y + point.y * s};
}

rt::Rectangle NativeStageUtil::stageToNativeRect(const rt::Rectangle& rect) {
    const rt::Rectangle view = Velvane::viewPort();
    const double s = scale();
    return {view.x + rect.x * s, view.y + rect.y * s, rect.width * s, rect.height * s};
}

double NativeStageUtil::stageToNativeSize(double length) { return length * scale(); }

}  // namespace velvane
