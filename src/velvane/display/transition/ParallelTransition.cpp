/*
 * Runs a scene change as a chain of steps, each installing the next as the update function:
 * startStep() announces the new scene, playStep() starts the tweens a subclass defines, and
 * endStep() reports completion and removes the transition.
 */
#include "velvane/display/transition/ParallelTransition.h"

#include "runtime/base/Error.h"
#include "velvane/display/Scene.h"

namespace velvane {

ParallelTransition::ParallelTransition(double seconds) : time_(seconds) {
    setUpdateFunc([this](double) { startStep(); });
    sigAddedToStage().addOnce([this](rt::Event&) { initialize(); });
}

// Not pure virtual, so a subclass that lacks an override compiles and fails only when playStep()
// runs.
void ParallelTransition::playTransitionTween() {
    throw rt::IllegalOperationError("playTransitionTweenは抽象メソッドです。継承したクラスで実装してください");
}

void ParallelTransition::startStep() {
    setUpdateFunc(nullptr);
    if (newScene()) {
        Scene* incoming = newScene().get();
        // Connected before the signals below, because their listeners may add the scene during the
        // dispatch. Only an event whose target is the scene itself counts.
        incomingAdded_ = incoming->addEventListener(rt::Event::ADDED, [this, incoming](rt::Event& event) {
            if (event.target() != incoming) return;
            incomingAdded_.disconnect();
            setUpdateFunc([this](double) { playStep(); });
        });
    }
    sigStratTransition().dispatch();
    sigNewSceneScreenIn().dispatch();
    // A scene that was already in place reports no add; the movement starts all the same.
    if (incomingAdded_.get().connected() && newScene() && newScene()->parent()) {
        incomingAdded_.disconnect();
        setUpdateFunc([this](double) { playStep(); });
    }
}

void ParallelTransition::playStep() {
    playTransitionTween();
    setUpdateFunc([this](double) { endStep(); });
    // With time_ 0.5 this waits 0.6 s, so endStep() comes after the tweens' own length.
    sleep(time_ + 0.1);
}

void ParallelTransition::endStep() {
    setUpdateFunc(nullptr);
    sigCompleteTranstion().dispatch();
    sigOldSceneScreenOut().dispatch();
    removeFromParent();
}

}  // namespace velvane
