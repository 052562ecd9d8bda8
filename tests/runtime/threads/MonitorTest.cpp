/*
 * Checks how a monitor queues threads and which of them a notify picks. The script threads block
 * by calling wait in their first step, and the step given to next logs once they are released. As
 * nothing runs between frames, a notify made by the test becomes visible with the following step
 * of the scheduler. The log therefore shows both who was woken and in what order.
 */
#include "runtime/threads/Monitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptThread.h"

namespace {

using threadtest::Frames;
using threadtest::ScriptThread;
using Log = std::vector<std::string>;

TEST(MonitorTest, NotifyWakesWaitersInTheOrderTheyCame) {
    Frames frames;
    rt::threads::Monitor monitor;
    Log log;
    std::vector<std::shared_ptr<ScriptThread>> threads;
    for (const char* name : {"a", "b", "c"}) {
        auto t = std::make_shared<ScriptThread>(name);
        ScriptThread* raw = t.get();
        // The body is stored inside the thread, so it captures a raw pointer; a shared_ptr here
        // would make the thread own itself.
        t->body = [&, raw] {
            raw->wait(monitor);
            raw->next([&, raw] { log.push_back(raw->name()); });
        };
        threads.push_back(t);
    }
    // The thread b starts one frame ahead, so the queue becomes b, a, c. That differs from the
    // order of creation, and the log can tell the two orders apart.
    threads[1]->start(frames.scheduler);
    frames.step();
    threads[0]->start(frames.scheduler);
    threads[2]->start(frames.scheduler);
    frames.step();
    EXPECT_EQ(monitor.numWaiting(), 3u);

    // A single notify releases b alone; a and c stay queued until notifyAll.
    monitor.notify();
    frames.step();
    EXPECT_EQ(log, (Log{"b"}));
    monitor.notifyAll();
    frames.step();
    EXPECT_EQ(log, (Log{"b", "a", "c"}));
}

TEST(MonitorTest, NotifySkipsThreadsThatStoppedWaiting) {
    Frames frames;
    rt::threads::Monitor monitor;
    Log log;
    auto make = [&](const std::string& name) {
        auto t = std::make_shared<ScriptThread>(name);
        ScriptThread* raw = t.get();
        t->body = [&, raw] {
            raw->wait(monitor);
            raw->next([&, raw] { log.push_back(raw->name()); });
        };
        t->start(frames.scheduler);
        return t;
    };
    auto first = make("first");
    auto second = make("second");
    frames.step();
    // With no interrupted handler the thread goes on to its next step, which is why "first" is
    // logged although nobody notified it.
    first->interrupt();  // leaves the monitor
    frames.step();
    monitor.notify();  // so this one is for the second thread
    frames.step();
    EXPECT_EQ(log, (Log{"first", "second"}));
}

TEST(MonitorTest, NotifyingAStepOfAnotherThreadWakesItInTheSamePassAtMostOnce) {
    Frames frames;
    rt::threads::Monitor monitor;
    Log log;
    auto notifier = std::make_shared<ScriptThread>("notifier");
    auto waiter = std::make_shared<ScriptThread>("waiter");
    ScriptThread* rawWaiter = waiter.get();
    waiter->body = [&] {
        rawWaiter->wait(monitor);
        rawWaiter->next([&] { log.push_back("waiter " + std::to_string(frames.count)); });
    };
    ScriptThread* rawNotifier = notifier.get();
    notifier->body = [&] {
        rawNotifier->next([&] {
            log.push_back("notify " + std::to_string(frames.count));
            monitor.notify();
        });
    };
    // Both bodies run in frame 1. The notifier calls notify in frame 2, and the waiter, started
    // before it, logs in frame 3. That is the last frame stepped, and its line appears once.
    waiter->start(frames.scheduler);
    notifier->start(frames.scheduler);
    frames.steps(3);
    EXPECT_EQ(log, (Log{"notify 2", "waiter 3"}));
}

}  // namespace
