#pragma once
// Base of the platform's cooperative threads: a step can park the thread until a callback is
// called (waitCallback); the thread then goes on with the given step a frame or two later,
// never inside the callback. Also starts the scheduler that steps every thread once a frame.
#include <functional>
#include <memory>
#include <string>

#include "runtime/threads/Thread.h"

namespace rt {
class App;
}

namespace tovaro {

class PlatformThread : public rt::threads::Thread {
public:
    explicit PlatformThread(std::string name = "PlatformThread");

    // Installs the thread scheduler on the app's clock and steps it in the app's Threads phase
    // of every frame. The platform's start-up calls it; later calls for the same app do nothing.
    static void startScheduler(rt::App& app);
    // The same for the current app (rt::App::current()).
    static void startScheduler();
    static bool isSchedulerStarted();
    // Tests: unhook and drop the scheduler with every thread on it.
    static void resetSchedulerForTest();

protected:
    // Inside a step: parks the thread and returns the callback that lets it go on with nextFunc.
    // The callback may outlive the thread; once the thread has ended it does nothing.
    std::function<void()> waitCallback(std::function<void()> nextFunc);
    // Inside a step or from outside: a parked thread stops waiting and ends without going on.
    void abandonWait();

    // The step recorded by a waiting callback, null otherwise.
    std::function<void()> nextFunc;

private:
    void waiting();

    bool abandoned_ = false;
};

}  // namespace tovaro
