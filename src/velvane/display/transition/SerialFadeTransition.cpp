/*
 * Covers the stage with one quad whose alpha runs from 0 to 1 and, after the base class has
 * signalled the swap, back to 0.
 */
#include "velvane/display/transition/SerialFadeTransition.h"

#include "runtime/display/Quad.h"
#include "velvane/Velvane.h"

namespace velvane {

// The times come as out, in, wait, while the factory takes out, wait, in; all are doubles, so a
// mix-up still compiles.
SerialFadeTransition::SerialFadeTransition(double outTime, double inTime, double waitTime, uint32_t color)
    : SerialTransition(outTime, inTime, waitTime),
      rect_(std::make_shared<rt::Quad>(Velvane::stageWidth(), Velvane::stageHeight(), color)) {
    rect_->setAlpha(0);
    addChild(rect_);
}

void SerialFadeTransition::playOutTransitionTween() {
    rect_->setAlpha(0);
    playTween(rect_, outTime_, {{"alpha", 1}});
}

void SerialFadeTransition::playInTransitionTween() { playTween(rect_, inTime_, {{"alpha", 0}}); }

}  // namespace velvane
