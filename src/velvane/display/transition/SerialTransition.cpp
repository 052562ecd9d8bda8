/*
 * Runs a covered switch as a chain of three steps, each installed as the update function by the
 * one before and held back by a sleep. The first signals the start and plays the out tween, the
 * second signals the swap and plays the in tween, the last signals completion and leaves the
 * display tree.
 */
#include "velvane/display/transition/SerialTransition.h"

#include "runtime/base/Error.h"

namespace velvane {

SerialTransition::SerialTransition(double outTime, double inTime, double waitTime)
    : outTime_(outTime), inTime_(inTime), waitTime_(waitTime) {
    setUpdateFunc([this](double) { firstStep(); });
}

void SerialTransition::playOutTransitionTween() {
    throw rt::IllegalOperationError("playOutTransitionTweenは抽象メソッドです。継承したクラスで実装してください");
}

void SerialTransition::playInTransitionTween() {
    throw rt::IllegalOperationError("playInTransitionTweenは抽象メソッドです。継承したクラスで実装してください");
}

void SerialTransition::firstStep() {
    sigStratTransition().dispatch();
    playOutTransitionTween();
    setUpdateFunc([this](double) { swapStep(); });
    // The 0.1 is a margin beyond the tween's own length: out 0.5 and wait 0.2 give a sleep of 0.8.
    sleep(outTime_ + 0.1 + waitTime_);
}

void SerialTransition::swapStep() {
    sigOldSceneScreenOut().dispatch();
    sigNewSceneScreenIn().dispatch();
    playInTransitionTween();
    setUpdateFunc([this](double) { endStep(); });
    sleep(inTime_ + 0.1);
}

void SerialTransition::endStep() {
    setUpdateFunc(nullptr);
    sigCompleteTranstion().dispatch();
    removeFromParent();
}

}  // namespace velvane
