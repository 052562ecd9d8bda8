#pragma once
// Both scenes slide together: the incoming scene from (dx × W, dy × H) to (0, 0), the outgoing one
// to (−dx × W, −dy × H). dx = 1 moves the content to the left, dy = 1 upwards.
#include "velvane/display/transition/ParallelTransition.h"

namespace velvane {

class SlideTransition : public ParallelTransition {
public:
    SlideTransition(int dx, int dy, double seconds);

protected:
    void initialize() override;
    void playTransitionTween() override;

private:
    int dx_, dy_;
};

}  // namespace velvane
