/*
 * Checks the life of a cooperative thread, whose work is a chain of functions run by the scheduler
 * one per frame. Calls such as next, sleep, wait and join do not block in C++: they return at once
 * and decide what the thread does after the current step. A thread with no further step ends and
 * runs finalize, after any pending sleep or wait. Log lines carry the frame number, and frames are
 * 16 ms apart, so the expected times can be worked out by hand: frame n ends at 16 * n ms.
 */
#include "runtime/threads/Thread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptThread.h"
#include "runtime/base/Error.h"
#include "runtime/threads/Monitor.h"

namespace {

using threadtest::Frames;
using threadtest::ScriptThread;
using Log = std::vector<std::string>;
using State = rt::threads::Thread::State;

class ThreadTest : public ::testing::Test {
protected:
    Frames frames;
    Log log;
    // Puts the frame number in front, so each expected line fixes both what happened and when.
    void note(const std::string& what) { log.push_back(std::to_string(frames.count) + " " + what); }
    std::shared_ptr<ScriptThread> make(const std::string& name) {
        auto t = std::make_shared<ScriptThread>(name);
        // The name is copied because the handler runs long after this function has returned; the
        // fixture pointer stays valid throughout the test.
        t->onFinalize = [this, name] { note(name + " finalize"); };
        return t;
    }
};

TEST_F(ThreadTest, RunsOneStepPerFrameThenFinalizes) {
    auto t = make("t");
    ScriptThread* raw = t.get();
    t->body = [&] {
        note("run");
        raw->next([&] {
            note("second");
            raw->next([&] { note("third"); });
        });
    };
    t->start(frames.scheduler);
    // Starting only queues the thread; its body has not run yet.
    EXPECT_EQ(t->state(), State::Runnable);
    EXPECT_TRUE(log.empty());  // the first step waits for the next frame
    frames.steps(5);
    // The third step sets no successor, so the thread finalizes in that same frame, and the two
    // extra frames add nothing.
    EXPECT_EQ(log, (Log{"1 run", "2 second", "3 third", "3 t finalize"}));
    EXPECT_TRUE(t->isFinished());
    EXPECT_EQ(frames.scheduler.numThreads(), 0u);
}

TEST_F(ThreadTest, SleepHoldsTheNextStepOnTheRuntimeClock) {
    auto t = make("t");
    ScriptThread* raw = t.get();
    t->body = [&] {
        note("run");
        raw->sleep(100);  // from 16 ms: due at 116 ms, reached by the frame at 128 ms
        // The sleep above has already returned when this line runs. It puts off the step named
        // here, not the rest of the current function.
        raw->next([&] {
            note("woke");
            // Called at 128 ms, so due at 129 ms; the frame at 144 ms, number 9, is the first to
            // reach it.
            raw->sleep(1);  // the shortest sleep: the next frame
            raw->next([&] { note("next frame"); });
        });
    };
    t->start(frames.scheduler);
    frames.step();
    EXPECT_EQ(t->state(), State::Sleeping);
    frames.steps(9);
    EXPECT_EQ(log, (Log{"1 run", "8 woke", "9 next frame", "9 t finalize"}));
}

TEST_F(ThreadTest, SleepWithoutANextStepEndsTheThreadAfterTheSleep) {
    auto t = make("t");
    ScriptThread* raw = t.get();
    t->body = [&] { raw->sleep(40); };  // due at 56 ms: the frame at 64 ms
    t->start(frames.scheduler);
    frames.steps(5);
    // Frames end at 16, 32, 48 and 64 ms, and 64 is the first at or past 56. Finalize waits for
    // the sleep even though no step follows.
    EXPECT_EQ(log, (Log{"4 t finalize"}));
}

TEST_F(ThreadTest, WaitHoldsTheThreadUntilTheMonitorIsNotified) {
    rt::threads::Monitor monitor;
    auto t = make("t");
    ScriptThread* raw = t.get();
    t->body = [&] {
        raw->wait(monitor);
        raw->next([&] {
            note("woken");
            raw->wait(monitor);  // no next step: the thread ends once woken
        });
    };
    t->start(frames.scheduler);
    frames.steps(3);
    EXPECT_EQ(t->state(), State::Waiting);
    EXPECT_EQ(monitor.numWaiting(), 1u);
    // Notifying makes the thread ready but runs none of its code; the step comes with the next
    // frame.
    monitor.notify();  // from outside any step, as a touch handler would
    EXPECT_TRUE(log.empty());
    frames.step();
    EXPECT_EQ(log, (Log{"4 woken"}));
    frames.steps(2);
    // The second wait has held the thread through frames 5 and 6. Once released it has no step
    // left, so frame 7 goes straight to finalize.
    monitor.notifyAll();
    frames.step();
    EXPECT_EQ(log, (Log{"4 woken", "7 t finalize"}));
    EXPECT_EQ(monitor.numWaiting(), 0u);
}

TEST_F(ThreadTest, WaitWithATimeOutWakesByItself) {
    rt::threads::Monitor monitor;
    auto t = make("t");
    ScriptThread* raw = t.get();
    t->body = [&] {
        raw->wait(monitor, 50);  // due at 66 ms: the frame at 80 ms
        raw->next([&] { note("timed out"); });
    };
    t->start(frames.scheduler);
    frames.steps(6);
    EXPECT_EQ(log, (Log{"5 timed out", "5 t finalize"}));
    // A thread that wakes by time-out also leaves the monitor's queue, so a later notify is not
    // spent on it.
    EXPECT_EQ(monitor.numWaiting(), 0u);
    monitor.notify();  // nobody left to wake
}

TEST_F(ThreadTest, JoinWaitsForEveryJoinedThreadToEnd) {
    auto quick = make("quick");
    auto slow = make("slow");
    ScriptThread* rawSlow = slow.get();
    // Called at 16 ms and due at 66 ms, so the thread ends with the frame at 80 ms, number 5.
    slow->body = [&] { rawSlow->sleep(50); };
    auto waiter = make("waiter");
    ScriptThread* raw = waiter.get();
    auto never = make("never started");
    waiter->body = [&] {
        // Joins add up: a later call does not replace an earlier one. This thread has already
        // ended in the same pass, so it does not delay the waiter.
        raw->join(quick);
        raw->join(slow);
        raw->join(never);  // not running: does not hold the waiter back
        raw->next([&] { note("joined"); });
    };
    quick->start(frames.scheduler);
    slow->start(frames.scheduler);
    // Started last, so in each pass the waiter has its turn after the threads it joins.
    waiter->start(frames.scheduler);
    frames.steps(6);
    // The slow thread ends earlier in the same pass, so the waiter goes on in that frame.
    EXPECT_EQ(log, (Log{"1 quick finalize", "5 slow finalize", "5 joined", "5 waiter finalize"}));
}

TEST_F(ThreadTest, InterruptWakesABlockedThreadIntoItsInterruptedHandler) {
    auto t = make("t");
    ScriptThread* raw = t.get();
    t->body = [&] {
        raw->interrupted([&] { note("interrupted"); });
        // Far longer than the three frames of this test, so only the interrupt can end it.
        raw->sleep(100000);
        raw->next([&] { note("slept"); });
    };
    t->start(frames.scheduler);
    frames.steps(2);
    t->interrupt();
    // The flag is already clear here, before the handler has run: the interrupt call itself hands
    // the interrupt over to the handler.
    EXPECT_FALSE(t->isInterrupted());  // taken by the handler
    frames.step();
    // The handler takes the place of the pending step, so "slept" is never logged.
    EXPECT_EQ(log, (Log{"3 interrupted", "3 t finalize"}));
}

TEST_F(ThreadTest, InterruptWithoutAHandlerGoesOnWithTheNextStepAtOnce) {
    rt::threads::Monitor monitor;
    auto t = make("t");
    ScriptThread* raw = t.get();
    t->body = [&] {
        raw->wait(monitor);
        // Without a handler the flag stays set, and the step can use it to tell an interrupt from
        // a notify.
        raw->next([&] { note(raw->isInterrupted() ? "on, interrupted" : "on"); });
    };
    t->start(frames.scheduler);
    frames.steps(2);
    t->interrupt();
    // The thread leaves the monitor inside the interrupt call, not with the frame that follows.
    EXPECT_EQ(monitor.numWaiting(), 0u);
    frames.step();
    EXPECT_EQ(log, (Log{"3 on, interrupted", "3 t finalize"}));

    // A thread that is not blocked only gets the flag.
    auto idle = make("idle");
    idle->interrupt();
    EXPECT_TRUE(idle->isInterrupted());
    // Interrupting a thread that was never started sets the flag and changes nothing else about
    // its state.
    EXPECT_EQ(idle->state(), State::New);
}

TEST_F(ThreadTest, ErrorHandlerMayContinueTheThread) {
    auto t = make("t");
    ScriptThread* raw = t.get();
    t->body = [&] {
        // Set in the first step but used for an error thrown in the second, so a handler stays in
        // force from step to step.
        raw->error([&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const rt::Error& err) {
                note(std::string("caught ") + err.what());
            }
            // The handler runs in the frame of the throw, number 2, and may set a next step like
            // any other; that step runs in frame 3.
            raw->next([&] { note("recovered"); });
        });
        raw->next([&] { throw rt::Error("step failed"); });
    };
    t->start(frames.scheduler);
    frames.steps(4);
    EXPECT_EQ(log, (Log{"2 caught step failed", "3 recovered", "3 t finalize"}));
}

TEST_F(ThreadTest, UnhandledErrorEndsTheThreadAndReachesTheScheduler) {
    std::vector<std::string> reported;
    // With a handler set, the error goes to it instead of escaping from step, so the frames below
    // can run on.
    frames.scheduler.setErrorHandler([&](rt::threads::Thread& thread, std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& err) {
            // The thread counts as finished by the time the handler is called, which is what
            // "(ended)" records.
            reported.push_back(thread.name() + ": " + err.what() + (thread.isFinished() ? " (ended)" : ""));
        }
    });
    auto t = make("t");
    ScriptThread* raw = t.get();
    t->body = [&] {
        raw->next([&] { note("never"); });
        raw->sleep(10);
        throw std::runtime_error("bad");  // the next step and the sleep are dropped
    };
    t->start(frames.scheduler);
    frames.steps(3);
    // Finalize still runs after an error, in the frame of the throw. Frames 2 and 3 show that
    // neither the sleep nor the next step survived.
    EXPECT_EQ(log, (Log{"1 t finalize"}));
    EXPECT_EQ(reported, (std::vector<std::string>{"t: bad (ended)"}));
}

TEST_F(ThreadTest, ErrorInFinalizeIsReported) {
    std::vector<std::string> reported;
    frames.scheduler.setErrorHandler([&](rt::threads::Thread& thread, std::exception_ptr) { reported.push_back(thread.name()); });
    auto t = std::make_shared<ScriptThread>("t");
    // The thread has no body, so it ends in its first frame, and the error comes from the clean-up
    // alone. It is reported like an error in a step, and the thread is finished all the same.
    t->onFinalize = [] { throw rt::Error("clean-up failed"); };
    t->start(frames.scheduler);
    frames.step();
    EXPECT_TRUE(t->isFinished());
    EXPECT_EQ(reported, (std::vector<std::string>{"t"}));
}

TEST_F(ThreadTest, StepOperationsOutsideAStepAreRefused) {
    rt::threads::Monitor monitor;
    auto t = make("t");
    EXPECT_THROW(t->next([] {}), rt::IllegalOperationError);
    EXPECT_THROW(t->sleep(1), rt::IllegalOperationError);
    EXPECT_THROW(t->wait(monitor), rt::IllegalOperationError);
    t->start(frames.scheduler);
    EXPECT_THROW(t->start(frames.scheduler), rt::IllegalOperationError);
    // Being started is not enough: between frames the thread is not inside a step, so there is
    // nothing for next to follow.
    EXPECT_THROW(t->next([] {}), rt::IllegalOperationError);
    ScriptThread* raw = t.get();
    // The body may be replaced after the start because it is looked up when the first step runs.
    t->body = [&] { raw->join(t); };
    EXPECT_THROW(frames.scheduler.step(), rt::IllegalOperationError);  // cannot join itself

    // A thread on the stack has no shared_ptr owning it, and start refuses it for that reason.
    ScriptThread unowned("unowned");
    EXPECT_THROW(unowned.start(frames.scheduler), rt::IllegalOperationError);
}

TEST_F(ThreadTest, HandlersAreReleasedWhenTheThreadEnds) {
    std::weak_ptr<ScriptThread> weak;
    {
        auto t = std::make_shared<ScriptThread>("t");
        // The handler owns the thread: a cycle that ending the thread must break.
        t->interrupted([t] {});
        t->error([t](std::exception_ptr) {});
        weak = t;
        t->start(frames.scheduler);
    }
    // The local pointer is gone, but the handlers' copies still keep the thread alive.
    EXPECT_FALSE(weak.expired());
    frames.step();
    // Ending the thread drops both handlers and the scheduler's hold on it, so the last reference
    // goes within this one frame.
    EXPECT_TRUE(weak.expired());
}

TEST_F(ThreadTest, WaitingThreadSurvivesItsMonitor) {
    auto t = make("t");
    ScriptThread* raw = t.get();
    {
        auto monitor = std::make_unique<rt::threads::Monitor>();
        t->body = [&] { raw->wait(*monitor); };
        t->start(frames.scheduler);
        // The body uses the monitor through a reference, so this frame must run before the block
        // ends and destroys it.
        frames.step();
    }
    frames.step();
    // Destroying the monitor does not wake the thread, which stays waiting with nobody left to
    // notify it.
    EXPECT_EQ(t->state(), State::Waiting);
    // The interrupt must release the thread without touching the destroyed monitor. With no next
    // step set, the thread then ends.
    t->interrupt();
    frames.step();
    EXPECT_TRUE(t->isFinished());
}

}  // namespace
