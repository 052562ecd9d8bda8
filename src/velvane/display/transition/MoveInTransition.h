#pragma once
// The incoming scene moves in from (dx × W, dy × H) beneath the outgoing one, which stays.
#include "velvane/display/transition/ParallelTransition.h"

namespace velvane {

class MoveInTransition : public ParallelTransition {
public:
    MoveInTransition(int dx, int dy, double seconds);

protected:
    void playTransitionTween() override;

private:
    int dx_, dy_;
};

}  // namespace velvane
