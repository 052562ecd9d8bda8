#pragma once
// A thread for tests whose first step and clean-up are given as functions, with the step
// operations made public so that a test can script it.
#include <functional>
#include <string>
#include <utility>

#include "runtime/app/TimeSource.h"
#include "runtime/threads/Scheduler.h"
#include "runtime/threads/Thread.h"

namespace threadtest {

class ScriptThread : public rt::threads::Thread {
public:
    using Thread::error;
    using Thread::interrupted;
    using Thread::join;
    using Thread::next;
    using Thread::sleep;
    using Thread::wait;

    explicit ScriptThread(std::string name, std::function<void()> body = {})
        : Thread(std::move(name)), body(std::move(body)) {}

    std::function<void()> body;
    std::function<void()> onFinalize;

protected:
    void run() override {
        if (body) body();
    }
    void finalize() override {
        if (onFinalize) onFinalize();
    }
};

// A scheduler on a manual clock, stepped one 16 ms frame at a time.
struct Frames {
    rt::ManualClock clock;
    rt::threads::Scheduler scheduler{clock};
    int count = 0;
    void step(double ms = 16) {
        clock.advance(ms);
        ++count;
        scheduler.step();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
};

}  // namespace threadtest
