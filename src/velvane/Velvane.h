#pragma once
// Starts the framework: fits the logical stage, centred and letterboxed, into the screen, makes
// the display root and calls the game back once the root and the Director are ready.
#include <cstdint>
#include <functional>

#include "runtime/base/Geom.h"
#include "runtime/signals/Signal.h"

namespace rt {
class Stage;
}

namespace velvane {

class Velvane {
public:
    // Construction fails: the class has static members only.
    Velvane();

    // The callback runs once, when the root exists.
    static void init(rt::Stage& stage, int width, int height, std::function<void()> callback);

    // The letterboxed viewport of a width x height stage on an sw x sh screen, in pixels.
    static rt::Rectangle fitViewPort(int screenWidth, int screenHeight, int width, int height);

    static uint32_t stageWidth();
    static uint32_t stageHeight();
    static rt::Stage* nativeStage();
    // Sent once when the root has been created.
    static rt::Signal<>& sigCompleteInit();
    // The renderer's viewport in screen pixels.
    static rt::Rectangle viewPort();
    // A logical coordinate in screen pixels: the viewport's edge plus the content scale factor
    // times the coordinate, truncated.
    static int toNativeX(int x);
    static int toNativeY(int y);

    // Tests: forget everything init started (the Director and the delayed-call runner included).
    static void resetForTest();
};

}  // namespace velvane
