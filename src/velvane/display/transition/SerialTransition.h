#pragma once
// The pattern in which the outgoing scene is covered first, then the scenes are swapped, then the
// incoming scene is uncovered.
#include "velvane/display/transition/SceneTranstion.h"

namespace velvane {

class SerialTransition : public SceneTranstion {
public:
    SerialTransition(double outTime, double inTime, double waitTime);

protected:
    virtual void playOutTransitionTween();
    virtual void playInTransitionTween();

    double outTime_;
    double inTime_;
    double waitTime_;

private:
    void firstStep();
    void swapStep();
    void endStep();
};

}  // namespace velvane
