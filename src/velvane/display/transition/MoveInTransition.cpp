/*
 * Puts the incoming scene one stage size away and tweens it to (0, 0): with dx 1 and a stage 320
 * wide, x runs from 320 to 0.
 */
#include "velvane/display/transition/MoveInTransition.h"

#include "velvane/Velvane.h"
#include "velvane/display/Scene.h"

namespace velvane {

MoveInTransition::MoveInTransition(int dx, int dy, double seconds) : ParallelTransition(seconds), dx_(dx), dy_(dy) {}

void MoveInTransition::playTransitionTween() {
    const double w = Velvane::stageWidth(), h = Velvane::stageHeight();
    if (newScene()) newScene()->setPosition(dx_ * w, dy_ * h);
    playTween(newScene(), time_, {{"x", 0}, {"y", 0}});
}

}  // namespace velvane
