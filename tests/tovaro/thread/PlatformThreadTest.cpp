#include "tovaro/thread/PlatformThread.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/threads/Scheduler.h"
#include "support/HeadlessApp.h"

namespace tovaro {
namespace {

// Parks itself in its first step and records what happens afterwards.
class WaitingThread : public PlatformThread {
public:
    std::function<void()> callback;
    std::vector<std::string> log;
    bool abandon = false;

protected:
    void run() override {
        log.push_back("run");
        callback = waitCallback([this] { log.push_back("next"); });
    }
    void finalize() override { log.push_back("end"); }

public:
    using PlatformThread::abandonWait;
};

class PlatformThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformThread::resetSchedulerForTest();
        PlatformThread::startScheduler(h.app());
    }
    void TearDown() override { PlatformThread::resetSchedulerForTest(); }
    rt::test::HeadlessApp h;
};

TEST_F(PlatformThreadTest, TheRecordedStepRunsInALaterFrameNeverInsideTheCallback) {
    auto thread = std::make_shared<WaitingThread>();
    thread->start();
    h.stepFrame();
    ASSERT_EQ(thread->log, std::vector<std::string>{"run"});
    h.stepFrames(5);
    EXPECT_EQ(thread->log, std::vector<std::string>{"run"});
    EXPECT_TRUE(thread->isAlive());
    thread->callback();
    EXPECT_EQ(thread->log, std::vector<std::string>{"run"});
    h.stepFrames(3);
    EXPECT_EQ(thread->log, (std::vector<std::string>{"run", "next", "end"}));
    EXPECT_TRUE(thread->isFinished());
    // Late or repeated calls do nothing.
    thread->callback();
    h.stepFrames(2);
    EXPECT_EQ(thread->log.size(), 3u);
}

TEST_F(PlatformThreadTest, AnAbandonedWaitEndsTheThreadAndTheCallbackMayOutliveIt) {
    std::function<void()> callback;
    {
        auto thread = std::make_shared<WaitingThread>();
        thread->start();
        h.stepFrame();
        thread->abandonWait();
        h.stepFrames(3);
        EXPECT_EQ(thread->log, (std::vector<std::string>{"run", "end"}));
        callback = thread->callback;
    }
    h.stepFrames(2);
    callback();
    EXPECT_EQ(rt::threads::Scheduler::instance().numThreads(), 0u);
}

TEST_F(PlatformThreadTest, TheSchedulerIsStartedOnceAndStepsEachFrame) {
    PlatformThread::startScheduler(h.app());
    PlatformThread::startScheduler();
    EXPECT_TRUE(PlatformThread::isSchedulerStarted());
    auto thread = std::make_shared<WaitingThread>();
    thread->start();
    h.stepFrame();
    EXPECT_EQ(thread->log.size(), 1u);
    PlatformThread::resetSchedulerForTest();
    EXPECT_FALSE(PlatformThread::isSchedulerStarted());
    h.stepFrames(2);
}

TEST(PlatformThreadSchedulerTest, ANewAppGetsItsOwnSchedulerEvenAtTheSameAddress) {
    PlatformThread::resetSchedulerForTest();
    for (int run = 0; run < 3; ++run) {
        auto app = std::make_unique<rt::test::HeadlessApp>();
        PlatformThread::startScheduler(app->app());
        EXPECT_EQ(&rt::threads::Scheduler::instance().clock(), &app->app().clock());
        auto thread = std::make_shared<WaitingThread>();
        thread->start();
        app->stepFrame();
        EXPECT_EQ(thread->log, std::vector<std::string>{"run"});
        app.reset();
        EXPECT_FALSE(PlatformThread::isSchedulerStarted());
    }
    PlatformThread::resetSchedulerForTest();
}

}  // namespace
}  // namespace tovaro
