#pragma once
// A stage-sized rectangle of one colour fades in over both scenes, the scenes are swapped beneath
// it, and it fades out again.
#include <cstdint>
#include <memory>

#include "velvane/display/transition/SerialTransition.h"

namespace rt {
class Quad;
}

namespace velvane {

class SerialFadeTransition : public SerialTransition {
public:
    SerialFadeTransition(double outTime, double inTime, double waitTime, uint32_t color);

    const std::shared_ptr<rt::Quad>& rectangle() const { return rect_; }

protected:
    void playOutTransitionTween() override;
    void playInTransitionTween() override;

private:
    std::shared_ptr<rt::Quad> rect_;
};

}  // namespace velvane
