#include "velvane/delay/DelayedFunction.h"

#include <cmath>

namespace velvane {

// As the runtime's max: a NaN delay stays NaN and never comes due.
DelayedFunction::DelayedFunction(std::function<void()> func, double seconds)
    : func_(std::move(func)), totalTime_(std::isnan(seconds) || seconds > MIN_DELAY ? seconds : MIN_DELAY) {}

void DelayedFunction::advanceTime(double dt) {
    if (complete_) return;
    elapsed_ += dt;
    if (elapsed_ >= totalTime_) {
        // Complete before the call: one that throws is not made again on every later pass.
        complete_ = true;
        if (func_) func_();
    }
}

}  // namespace velvane
