#pragma once
// The pattern in which the incoming scene is shown first and both scenes move together: start,
// show the incoming scene, one pass later the movement, then after its time plus 0.1 s of frame
// time complete and remove the outgoing scene.
#include "runtime/signals/Signal.h"
#include "velvane/display/transition/SceneTranstion.h"

namespace velvane {

class ParallelTransition : public SceneTranstion {
public:
    explicit ParallelTransition(double seconds);

protected:
    // Runs when the transition is first added to the stage; both scenes are known then.
    virtual void initialize() {}
    virtual void playTransitionTween();

    double time_;

private:
    void startStep();
    void playStep();
    void endStep();

    rt::ScopedConnection incomingAdded_;
};

}  // namespace velvane
