/*
 * Prepares the incoming scene at once and tweens only the outgoing one, to alpha 0 over time_
 * seconds.
 */
#include "velvane/display/transition/CrossFadeTransition.h"

#include "velvane/display/Scene.h"

namespace velvane {

CrossFadeTransition::CrossFadeTransition(double seconds) : ParallelTransition(seconds) {}

void CrossFadeTransition::playTransitionTween() {
    if (newScene()) {
        newScene()->setPosition(0, 0);
        newScene()->setAlpha(1);
    }
    playTween(oldScene(), time_, {{"alpha", 0}});
}

}  // namespace velvane
