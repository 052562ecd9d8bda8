#pragma once
// A function called after a delay, or repeatedly at an interval, on an animation clock.
#include <functional>

#include "runtime/anim/IAnimatable.h"

namespace rt {

class DelayedCall : public IAnimatable {
public:
    DelayedCall(std::function<void()> fn, double delay, int repeatCount = 1);
    void advanceTime(double seconds) override;
    bool isComplete() const;
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }
    int repeatCount() const { return repeatCount_; }
    // Called when the last repetition has run; the clock removes the call.
    std::function<void()> onFinished;

private:
    std::function<void()> fn_;
    double totalTime_;
    double currentTime_ = 0;
    int repeatCount_;
    bool finished_ = false;
};

}  // namespace rt
