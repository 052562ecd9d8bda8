#pragma once
// One pending call after a delay in seconds of frame time; made by Director::delayFunc, which binds
// the call's arguments into func.
#include <functional>
#include <memory>

namespace velvane {

class DelayedFunction {
public:
    // Delays below 0.0001 s are raised to it.
    DelayedFunction(std::function<void()> func, double seconds);

    // Adds dt to the elapsed time and makes the call once that reaches totalTime. The call is
    // made once: one that throws is complete all the same.
    void advanceTime(double dt);

    const std::function<void()>& func() const { return func_; }
    void setFunc(std::function<void()> func) { func_ = std::move(func); }
    double totalTime() const { return totalTime_; }
    void setTotalTime(double seconds) { totalTime_ = seconds; }
    double elapsedTime() const { return elapsed_; }
    bool isComplete() const { return complete_; }

    static constexpr double MIN_DELAY = 0.0001;

private:
    std::function<void()> func_;
    double totalTime_;
    double elapsed_ = 0;
    bool complete_ = false;
};

using DelayedFunctionPtr = std::shared_ptr<DelayedFunction>;

}  // namespace velvane
