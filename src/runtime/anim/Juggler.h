#pragma once
// The shared animation clock: advances tweens, clips and delayed calls by real elapsed time,
// apart from any frame loop built above it. Objects may be added or removed while it advances.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/IAnimatable.h"

namespace rt {

class DisplayObject;

class Juggler : public IAnimatable {
public:
    Juggler() = default;
    ~Juggler() override;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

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
    void detach(IAnimatable* object);

    std::vector<std::shared_ptr<IAnimatable>> objects_;  // removed entries become null
    double elapsedTime_ = 0;
    int advancing_ = 0;  // depth of advanceTime calls; entries are compacted only at depth 0
};

}  // namespace rt
