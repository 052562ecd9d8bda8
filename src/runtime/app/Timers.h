#pragma once
// One-shot and repeating timers on the runtime clock, run by the main loop once per frame in
// the order they fall due.
#include <cstdint>
#include <functional>
#include <map>

#include "runtime/app/TimeSource.h"

namespace rt {

class Timers {
public:
    using Id = uint64_t;
    explicit Timers(const TimeSource& clock) : clock_(clock) {}

    Id setTimeout(std::function<void()> fn, double delayMs);
    Id setInterval(std::function<void()> fn, double intervalMs);
    void clear(Id id);
    void clearAll();
    bool pending(Id id) const;
    size_t size() const { return timers_.size(); }

    // Runs every timer due by now; a timer's exception propagates to the caller after the timer
    // has been rescheduled or removed, so the loop can report it and go on.
    void runDue();
    // The earliest due time, or a negative number when none.
    double nextDueMs() const;

private:
    struct Timer {
        std::function<void()> fn;
        double dueMs;
        double intervalMs;
        bool repeats;
        uint64_t seq;
        uint64_t pass;  // the runDue pass that last ran it (or made it)
    };
    Id add(std::function<void()> fn, double delayMs, bool repeats);

    const TimeSource& clock_;
    std::map<Id, Timer> timers_;
    Id nextId_ = 1;
    uint64_t seq_ = 0;
    // A pass cut short by an exception is resumed by the next runDue, so a timer runs at most
    // once per pass and the ones after the failing timer still run.
    uint64_t pass_ = 0;
    bool inPass_ = false;
};

}  // namespace rt
