#pragma once
// The press of a tap control (a button, a list row, a switch): the touch that holds it, whether
// it is down, and whether its release completes it. A press follows its touch out of the
// control (let go more than MARGIN points outside it, taken up again when the touch returns),
// completes when the touch ends within that margin, and is lost for good once another object,
// such as a scroll view that starts dragging, claims the touch.
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Touch.h"

namespace rt::controls {

class TouchPress {
public:
    // The margin the framework's buttons allow a touch outside them.
    static constexpr double MARGIN = 10;
    enum class Change { NONE, DOWN, UP, TRIGGERED };

    // Feeds a touch event that reached the owner; says how the press changed. TRIGGERED means
    // released on the owner: the press is up and complete.
    Change handle(const TouchEvent& event, DisplayObject& owner);
    bool isDown() const { return down_; }
    bool isTracking() const { return id_ >= 0; }
    // Forgets the touch (the control was disabled or left the stage); no change is reported.
    void cancel();

private:
    int id_ = -1;
    bool down_ = false;
    bool lost_ = false;
};

}  // namespace rt::controls
