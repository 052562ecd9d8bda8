/*
 * Creates ready-made transitions by direction or fade. The directional methods differ only in the
 * class they make and in the unit pair (dx, dy) they pass, which the move classes multiply by the
 * stage size. Each call makes a new object.
 */
#include "velvane/display/transition/SceneTransitionFactory.h"

#include "runtime/base/Error.h"
#include "velvane/display/transition/CrossFadeTransition.h"
#include "velvane/display/transition/MoveInTransition.h"
#include "velvane/display/transition/MoveOutTransition.h"
#include "velvane/display/transition/SerialFadeTransition.h"
#include "velvane/display/transition/SlideTransition.h"

namespace velvane {

using TransitionPtr = SceneTransitionFactory::TransitionPtr;

// The class offers static methods only.
SceneTransitionFactory::SceneTransitionFactory() { throw rt::IllegalOperationError("インスタンスを作成できません"); }

// The pairs are the same in all three families: (1, 0) for left, (-1, 0) for right, (0, 1) for top
// and (0, -1) for bottom.
TransitionPtr SceneTransitionFactory::createSlideToLeft(double s) { return std::make_shared<SlideTransition>(1, 0, s); }
TransitionPtr SceneTransitionFactory::createSlideToRight(double s) { return std::make_shared<SlideTransition>(-1, 0, s); }
TransitionPtr SceneTransitionFactory::createSlideToTop(double s) { return std::make_shared<SlideTransition>(0, 1, s); }
TransitionPtr SceneTransitionFactory::createSlideToBottom(double s) { return std::make_shared<SlideTransition>(0, -1, s); }
// The sign names the side the scene starts from, not its direction: dx 1 starts at x = +W and
// moves left to 0.
TransitionPtr SceneTransitionFactory::createMoveInToLeft(double s) { return std::make_shared<MoveInTransition>(1, 0, s); }
TransitionPtr SceneTransitionFactory::createMoveInToRight(double s) { return std::make_shared<MoveInTransition>(-1, 0, s); }
TransitionPtr SceneTransitionFactory::createMoveInToTop(double s) { return std::make_shared<MoveInTransition>(0, 1, s); }
TransitionPtr SceneTransitionFactory::createMoveInToBottom(double s) { return std::make_shared<MoveInTransition>(0, -1, s); }
// Here the same pair sends the old scene from its place to x = -W, again leftward.
TransitionPtr SceneTransitionFactory::createMoveOutToLeft(double s) { return std::make_shared<MoveOutTransition>(1, 0, s); }
TransitionPtr SceneTransitionFactory::createMoveOutToRight(double s) { return std::make_shared<MoveOutTransition>(-1, 0, s); }
TransitionPtr SceneTransitionFactory::createMoveOutToTop(double s) { return std::make_shared<MoveOutTransition>(0, 1, s); }
TransitionPtr SceneTransitionFactory::createMoveOutToBottom(double s) { return std::make_shared<MoveOutTransition>(0, -1, s); }
TransitionPtr SceneTransitionFactory::createCrossFade(double s) { return std::make_shared<CrossFadeTransition>(s); }

// The argument order changes on the way: the wait time is second here but third in the constructor
// call. All three are doubles, so the compiler would not notice a swap.
TransitionPtr SceneTransitionFactory::createFadeOutIn(uint32_t color, double outTime, double waitTime, double inTime) {
    return std::make_shared<SerialFadeTransition>(outTime, inTime, waitTime, color);
}

}  // namespace velvane
