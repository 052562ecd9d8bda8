#pragma once
// The shared animation clock: advances tweens, clips and delayed calls by real elapsed time,
// apart from any frame loop built above it. Objects may be added or removed while it advances.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/anim/IAnimatable.h"

namespace rt {

class DisplayObject;
class DelayedCall;

class Juggler : public IAnimatable {
public:
    Juggler() = default;

    void add(std::shared_ptr<IAnimatable> object);  // adding one that is there does nothing
    void remove(const IAnimatable* object);
    bool contains(const IAnimatable* object) const;
    // Removes every tween whose target is the object.
    void removeTweens(const DisplayObject* target);
    bool containsTweens(const DisplayObject* target) const;
    void purge();

    // Calls fn once after delay seconds of this clock.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> fn, double delay);
    // Calls fn every interval seconds, repeatCount times (0: for ever).
    std::shared_ptr<DelayedCall> repeatCall(std::function<void()> fn, double interval, int repeatCount = 0);

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsedTime_; }
    int numObjects() const;

private:
    std::vector<std::shared_ptr<IAnimatable>> objects_;  // removed entries become null
    double elapsedTime_ = 0;
};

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
};

}  // namespace rt
