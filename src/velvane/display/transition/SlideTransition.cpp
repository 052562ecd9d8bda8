/*
 * Places the incoming scene one stage size away, in the direction set by dx and dy, then tweens
 * both scenes at once over the same distance.
 */
#include "velvane/display/transition/SlideTransition.h"

#include "velvane/Velvane.h"
#include "velvane/display/Scene.h"

namespace velvane {

SlideTransition::SlideTransition(int dx, int dy, double seconds) : ParallelTransition(seconds), dx_(dx), dy_(dy) {}

void SlideTransition::initialize() {
    const double w = Velvane::stageWidth(), h = Velvane::stageHeight();
    if (newScene()) newScene()->setPosition(dx_ * w, dy_ * h);
}

void SlideTransition::playTransitionTween() {
    const double w = Velvane::stageWidth(), h = Velvane::stageHeight();
    // With dx 1, dy 0 and a stage 640 wide, the old scene goes from 0 to -640 while the new one
    // comes from 640 to 0.
    playTween(oldScene(), time_, {{"x", -dx_ * w}, {"y", -dy_ * h}});
    playTween(newScene(), time_, {{"x", 0}, {"y", 0}});
}

}  // namespace velvane
