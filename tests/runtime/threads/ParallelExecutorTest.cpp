/*
 * Checks a thread that runs a group of other threads and ends when they have ended. The executor
 * is itself a thread: it is started on the scheduler, starts its members from its own step, and
 * can be joined or interrupted like any other. Workers write the frame number into a shared log,
 * so the order of the lines proves that members advance together frame by frame. The log and frame
 * counter belong to the fixture and are held by reference, so they must outlive the workers.
 */
#include "runtime/threads/ParallelExecutor.h"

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

// Logs one line per frame for the given number of further frames, then ends.
class Worker : public rt::threads::Thread {
public:
    Worker(std::string name, int moreFrames, Log& log, const Frames& frames)
        : Thread(std::move(name)), left_(moreFrames), log_(log), frames_(frames) {}

protected:
    void run() override { work(); }

private:
    void work() {
        log_.push_back(name() + " " + std::to_string(frames_.count));
        // The test comes before the decrement, so a count of 2 gives three lines in three
        // successive frames, and a count of 0 gives one.
        if (left_-- > 0) next([this] { work(); });
    }
    int left_;
    Log& log_;
    const Frames& frames_;
};

class ParallelExecutorTest : public ::testing::Test {
protected:
    Frames frames;
    Log log;
    rt::threads::ThreadPtr worker(const std::string& name, int moreFrames) {
        return std::make_shared<Worker>(name, moreFrames, log, frames);
    }
};

TEST_F(ParallelExecutorTest, RunsItsThreadsSideBySideAndEndsAfterTheLast) {
    auto executor = std::make_shared<rt::threads::ParallelExecutor>(
        std::vector<rt::threads::ThreadPtr>{worker("a", 2), worker("b", 0)});
    // Members may be added after construction as long as the executor has not finished; c then
    // runs beside a and b.
    executor->addThread(worker("c", 1));
    auto waiter = std::make_shared<ScriptThread>("waiter");
    ScriptThread* raw = waiter.get();
    waiter->body = [&] {
        // The start has to precede the join, because joining a thread that is not running does not
        // hold the caller back.
        executor->start(frames.scheduler);
        raw->join(executor);
        raw->next([&] { log.push_back("all done " + std::to_string(frames.count)); });
    };
    waiter->start(frames.scheduler);
    frames.steps(7);
    // Frame 1 starts the executor, 2 starts the threads, which run from frame 3.
    EXPECT_EQ(log, (Log{"a 3", "b 3", "c 3", "a 4", "c 4", "a 5", "all done 7"}));
    EXPECT_TRUE(executor->isFinished());
    // A finished executor would never start a late member, so adding one is refused.
    EXPECT_THROW(executor->addThread(worker("late", 0)), rt::IllegalOperationError);
}

TEST_F(ParallelExecutorTest, EmptyExecutorEndsAtOnce) {
    auto executor = std::make_shared<rt::threads::ParallelExecutor>();
    executor->start(frames.scheduler);
    // One frame is enough: with no members there is nothing to wait for after its own first step.
    frames.step();
    EXPECT_TRUE(executor->isFinished());
}

TEST_F(ParallelExecutorTest, InterruptReachesEveryThread) {
    rt::threads::Monitor monitor;
    auto waiting = std::make_shared<ScriptThread>("waiting");
    ScriptThread* raw = waiting.get();
    waiting->body = [&] {
        // Registered before the wait, so that it is in place whenever the interrupt arrives. There
        // is no next step, so the handler is the sole source of a log line.
        raw->interrupted([&] { log.push_back("waiting interrupted"); });
        raw->wait(monitor);
    };
    auto executor = std::make_shared<rt::threads::ParallelExecutor>(std::vector<rt::threads::ThreadPtr>{waiting});
    executor->start(frames.scheduler);
    // Frame 1 runs the executor and frame 2 the member's body, so by frame 4 the member is blocked
    // on the monitor.
    frames.steps(4);
    EXPECT_FALSE(executor->isFinished());
    // Only the executor is interrupted and the monitor is never notified, so the member's log line
    // shows that the interrupt was passed on.
    executor->interrupt();
    frames.steps(3);
    EXPECT_EQ(log, (Log{"waiting interrupted"}));
    EXPECT_TRUE(waiting->isFinished());
    EXPECT_TRUE(executor->isFinished());
}

}  // namespace
