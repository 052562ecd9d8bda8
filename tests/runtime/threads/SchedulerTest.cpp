/*
 * Checks the scheduler's pass over its threads and its lifetime. A pass runs the threads it began
 * with, leaves newly started ones for the next pass, and holds back an unhandled error until the
 * others have had their turn. One scheduler can also be installed for the whole process, which
 * start uses when given no argument. Most cases use their own scheduler on a manual clock, so they
 * do not depend on that shared one.
 */
#include "runtime/threads/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptThread.h"
#include "runtime/base/Error.h"

namespace {

using threadtest::Frames;
using threadtest::ScriptThread;
using Log = std::vector<std::string>;

TEST(SchedulerTest, ThreadsStartedDuringAPassBeginWithTheNextOne) {
    Frames frames;
    Log log;
    auto child = std::make_shared<ScriptThread>("child", [&] { log.push_back("child " + std::to_string(frames.count)); });
    auto parent = std::make_shared<ScriptThread>("parent", [&] {
        log.push_back("parent " + std::to_string(frames.count));
        // The child is started in the middle of pass 1 and logs in pass 2. After that both have
        // ended and the scheduler holds no thread.
        child->start(frames.scheduler);
    });
    parent->start(frames.scheduler);
    frames.steps(3);
    EXPECT_EQ(log, (Log{"parent 1", "child 2"}));
    EXPECT_EQ(frames.scheduler.numThreads(), 0u);
}

TEST(SchedulerTest, UnhandledErrorEscapesAfterThePassHasRunEveryThread) {
    Frames frames;
    Log log;
    auto bad = std::make_shared<ScriptThread>("bad", [] { throw rt::RangeError("out of range"); });
    auto good = std::make_shared<ScriptThread>("good", [&] { log.push_back("good ran"); });
    // The failing thread starts first, so its error is already pending when the good one takes its
    // turn. No error handler is set, so step itself throws.
    bad->start(frames.scheduler);
    good->start(frames.scheduler);
    EXPECT_THROW(frames.step(), rt::RangeError);
    EXPECT_EQ(log, (Log{"good ran"}));
    EXPECT_TRUE(bad->isFinished());
    frames.step();  // the error was reported once
}

TEST(SchedulerTest, InstalledSchedulerIsTheDefaultForStart) {
    // The installed scheduler is shared by the whole process. It is reset here and again at the
    // end, so this test neither inherits one nor leaves one behind that refers to a local clock.
    rt::threads::Scheduler::resetInstanceForTesting();
    EXPECT_FALSE(rt::threads::Scheduler::isInstalled());
    EXPECT_THROW(rt::threads::Scheduler::instance(), rt::IllegalOperationError);
    auto early = std::make_shared<ScriptThread>("early");
    EXPECT_THROW(early->start(), rt::IllegalOperationError);

    rt::ManualClock clock, other;
    auto& scheduler = rt::threads::Scheduler::install(clock);
    // A second install returns the existing scheduler and ignores the new clock, as the next line
    // confirms.
    EXPECT_EQ(&rt::threads::Scheduler::install(other), &scheduler);  // once per process
    EXPECT_EQ(&scheduler.clock(), &clock);

    int runs = 0;
    auto t = std::make_shared<ScriptThread>("t", [&] { ++runs; });
    t->start();
    EXPECT_EQ(t->scheduler(), &scheduler);
    scheduler.step();
    EXPECT_EQ(runs, 1);
    rt::threads::Scheduler::resetInstanceForTesting();
}

TEST(SchedulerTest, ThreadsOutlivingTheirSchedulerAreLeftAlone) {
    auto clock = std::make_unique<rt::ManualClock>();
    auto scheduler = std::make_unique<rt::threads::Scheduler>(*clock);
    auto t = std::make_shared<ScriptThread>("t");
    ScriptThread* raw = t.get();
    // The long sleep keeps the thread unfinished when its scheduler is destroyed.
    t->body = [&] { raw->sleep(1000); };
    t->start(*scheduler);
    scheduler->step();
    scheduler.reset();
    // The thread's link to the scheduler is cleared, so the interrupt below has no destroyed
    // object to reach.
    EXPECT_EQ(t->scheduler(), nullptr);
    t->interrupt();
    EXPECT_THROW(t->next([] {}), rt::IllegalOperationError);
}

}  // namespace
