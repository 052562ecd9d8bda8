#include "tovaro/thread/PlatformThread.h"

#include <utility>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/threads/Scheduler.h"

namespace tovaro {

namespace {
struct SchedulerHook {
    rt::App* app = nullptr;
    rt::ScopedConnection frameHook;
};
SchedulerHook& hook() {
    static SchedulerHook h;
    return h;
}
// The library's shortest sleep: the thread looks again in a later frame.
constexpr double SHORTEST_SLEEP_MS = 1;
}  // namespace

PlatformThread::PlatformThread(std::string name) : rt::threads::Thread(std::move(name)) {}

void PlatformThread::startScheduler(rt::App& app) {
    SchedulerHook& h = hook();
    // A hook that is no longer connected belonged to an app that has gone (another may now live
    // at the same address): its scheduler runs on that app's clock and must not be kept.
    if (h.app == &app && h.frameHook.get().connected() && rt::threads::Scheduler::isInstalled()) return;
    resetSchedulerForTest();
    rt::threads::Scheduler::install(app.clock());
    h.app = &app;
    h.frameHook = app.addFrameHook(rt::FramePhase::Threads, [] {
        if (rt::threads::Scheduler::isInstalled()) rt::threads::Scheduler::instance().step();
    });
}

void PlatformThread::startScheduler() {
    rt::App* app = rt::App::current();
    if (!app) throw rt::IllegalOperationError("The thread scheduler needs a running app");
    startScheduler(*app);
}

bool PlatformThread::isSchedulerStarted() {
    return hook().app != nullptr && hook().frameHook.get().connected() && rt::threads::Scheduler::isInstalled();
}

void PlatformThread::resetSchedulerForTest() {
    SchedulerHook& h = hook();
    h.frameHook.disconnect();
    h.app = nullptr;
    rt::threads::Scheduler::resetInstanceForTesting();
}

std::function<void()> PlatformThread::waitCallback(std::function<void()> step) {
    nextFunc = nullptr;
    next([this] { waiting(); });
    std::weak_ptr<rt::threads::Thread> weak = weak_from_this();
    return [weak, step = std::move(step)] {
        auto thread = std::static_pointer_cast<PlatformThread>(weak.lock());
        if (thread && thread->isAlive()) thread->nextFunc = step;
    };
}

void PlatformThread::abandonWait() { abandoned_ = true; }

void PlatformThread::waiting() {
    if (abandoned_) return;
    if (nextFunc) {
        next(std::exchange(nextFunc, nullptr));
        return;
    }
    next([this] { waiting(); });
    sleep(SHORTEST_SLEEP_MS);
}

}  // namespace tovaro
