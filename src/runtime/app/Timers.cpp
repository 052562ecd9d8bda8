#include "runtime/app/Timers.h"

#include <utility>
#include <vector>

namespace rt {

namespace {
// Negative and NaN delays run as soon as possible, as the runtime's timers do.
double sanitizeDelay(double ms) { return ms > 0 ? ms : 0.0; }
}  // namespace

Timers::Id Timers::add(std::function<void()> fn, double delayMs, bool repeats) {
    const double delay = sanitizeDelay(delayMs);
    const Id id = nextId_++;
    // A timer made while a pass runs waits for the next pass, even with no delay.
    timers_.emplace(id, Timer{std::move(fn), clock_.runtimeMs() + delay, delay, repeats, seq_++,
                              inPass_ ? pass_ : 0});
    return id;
}

Timers::Id Timers::setTimeout(std::function<void()> fn, double delayMs) { return add(std::move(fn), delayMs, false); }

Timers::Id Timers::setInterval(std::function<void()> fn, double intervalMs) {
    return add(std::move(fn), intervalMs, true);
}

void Timers::clear(Id id) { timers_.erase(id); }

void Timers::clearAll() { timers_.clear(); }

bool Timers::pending(Id id) const { return timers_.count(id) != 0; }

void Timers::runDue() {
    if (!inPass_) {
        ++pass_;
        inPass_ = true;
    }
    const double now = clock_.runtimeMs();
    for (;;) {
        // The earliest due timer not yet run in this pass; timers may clear or add others.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            const Timer& t = it->second;
            if (t.pass == pass_ || t.dueMs > now) continue;
            if (next == timers_.end() || t.dueMs < next->second.dueMs ||
                (t.dueMs == next->second.dueMs && t.seq < next->second.seq)) {
                next = it;
            }
        }
        if (next == timers_.end()) break;

        std::function<void()> fn;
        Timer& t = next->second;
        if (t.repeats) {
            t.pass = pass_;
            t.seq = seq_++;
            // No burst of catch-up calls after a long frame: the next call is at least one
            // interval away from now.
            t.dueMs += t.intervalMs;
            if (t.dueMs <= now) t.dueMs = now + t.intervalMs;
            fn = t.fn;
        } else {
            fn = std::move(t.fn);
            timers_.erase(next);
        }
        fn();
    }
    inPass_ = false;
}

double Timers::nextDueMs() const {
    double best = -1;
    for (const auto& [id, t] : timers_) {
        if (best < 0 || t.dueMs < best) best = t.dueMs;
    }
    return best;
}

}  // namespace rt
