#pragma once
// Logical stage coordinates to screen pixels, through the viewport the stage is drawn into and
// its content scale (viewport width / stage width).
#include "runtime/base/Geom.h"

namespace velvane {

class NativeStageUtil {
public:
    NativeStageUtil() = delete;

    static rt::Point stageToNativePoint(rt::Point point);
    static rt::Rectangle stageToNativeRect(const rt::Rectangle& rect);
    // A length or a font size.
    static double stageToNativeSize(double length);
    // The content scale factor.
    static double scale();
};

}  // namespace velvane
