#include "runtime/anim/DelayedCall.h"

#include <utility>

namespace rt {

DelayedCall::DelayedCall(std::function<void()> fn, double delay, int repeatCount)
    : fn_(std::move(fn)), totalTime_(delay > 0 ? delay : 0), repeatCount_(repeatCount) {}

bool DelayedCall::isComplete() const { return finished_; }

void DelayedCall::advanceTime(double seconds) {
    if (finished_ || !(seconds >= 0)) return;
    currentTime_ += seconds;
    while (currentTime_ >= totalTime_) {
        if (repeatCount_ == 0 || repeatCount_ > 1) {
            if (repeatCount_ > 1) --repeatCount_;
            // An interval of zero fires once per advance.
            currentTime_ = totalTime_ > 0 ? currentTime_ - totalTime_ : 0;
            auto fn = fn_;
            if (fn) fn();
            if (totalTime_ <= 0) return;
        } else {
            // Marked first: a call that throws is not repeated on the next advance.
            finished_ = true;
            currentTime_ = totalTime_;
            auto fn = fn_;
            if (fn) fn();
            if (auto finished = onFinished) finished();
            return;
        }
    }
}

}  // namespace rt
