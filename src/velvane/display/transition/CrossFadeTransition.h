#pragma once
// The outgoing scene fades out over the incoming one, placed at (0, 0) with alpha 1.
#include "velvane/display/transition/ParallelTransition.h"

namespace velvane {

class CrossFadeTransition : public ParallelTransition {
public:
    explicit CrossFadeTransition(double seconds);

protected:
    void playTransitionTween() override;
};

}  // namespace velvane
