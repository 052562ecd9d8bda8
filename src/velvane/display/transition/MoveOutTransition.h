#pragma once
// The outgoing scene moves out to (−dx × W, −dy × H) over the incoming one, placed at (0, 0).
#include "velvane/display/transition/ParallelTransition.h"

namespace velvane {

class MoveOutTransition : public ParallelTransition {
public:
    MoveOutTransition(int dx, int dy, double seconds);

protected:
    void playTransitionTween() override;

private:
    int dx_, dy_;
};

}  // namespace velvane
