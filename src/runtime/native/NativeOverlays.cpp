/*
 * Keeps a file-wide pointer to the newest overlays; its destructor check stops an older instance
 * from clearing a newer one.
 */
#include "runtime/native/NativeOverlays.h"

namespace rt::native {

namespace {
NativeOverlays* currentOverlays = nullptr;
}

NativeOverlays::NativeOverlays() { currentOverlays = this; }

NativeOverlays::~NativeOverlays() {
    if (currentOverlays == this) currentOverlays = nullptr;
}

NativeOverlays* NativeOverlays::current() { return currentOverlays; }

}  // namespace rt::native
