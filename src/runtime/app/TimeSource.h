#pragma once
// The runtime's two clocks behind one injectable source: milliseconds since the program started
// (the runtime clock) and the device's wall clock (milliseconds since the epoch).
#include <cstdint>

namespace rt {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual double runtimeMs() const = 0;
    virtual double wallMs() const = 0;
};

// The real clocks.
class SystemTimeSource : public TimeSource {
public:
    SystemTimeSource();
    double runtimeMs() const override;
    double wallMs() const override;

private:
    int64_t startNs_;
};

// A clock that moves only when told to; tests step frames with it, never sleep.
class ManualClock : public TimeSource {
public:
    explicit ManualClock(double wallStartMs = 1767225600000.0 /* 2026-01-01T00:00:00Z */)
        : wall_(wallStartMs) {}
    double runtimeMs() const override { return runtime_; }
    double wallMs() const override { return wall_; }
    // Moves both clocks forward.
    void advance(double ms) {
        runtime_ += ms;
        wall_ += ms;
    }
    // Moves the wall clock alone (the device's clock set by hand, time spent switched off).
    void setWallMs(double ms) { wall_ = ms; }
    void advanceWall(double ms) { wall_ += ms; }

private:
    double runtime_ = 0;
    double wall_;
};

}  // namespace rt
