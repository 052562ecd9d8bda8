/*
 * Tweens only the outgoing scene, by one stage size against the signs of dx and dy: with dx 1 and
 * a stage 320 wide, x ends at -320.
 */
#include "velvane/display/transition/MoveOutTransition.h"

#include "velvane/Velvane.h"
#include "velvane/display/Scene.h"

namespace velvane {

MoveOutTransition::MoveOutTransition(int dx, int dy, double seconds)
    : ParallelTransition(seconds), dx_(dx), dy_(dy) {}

void MoveOutTransition::playTransitionTween() {
    if (newScene()) newScene()->setPosition(0, 0);
    const double w = Velvane::stageWidth(), h = Velvane::stageHeight();
    playTween(oldScene(), time_, {{"x", -dx_ * w}, {"y", -dy_ * h}});
}

}  // namespace velvane
