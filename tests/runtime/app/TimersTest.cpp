/*
 * Each test sets timers on a manual clock, moves the clock and calls runDue, then reads what the
 * callbacks logged or counted, so no real time has to pass. Most steps go through frame, which
 * joins the two calls. Tests that call runDue by themselves either hold the clock still or need to
 * see one pass apart from the clock's move.
 */
#include "runtime/app/Timers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {
namespace {

class TimersTest : public ::testing::Test {
protected:
    // Moves the clock and runs what is due, as one frame of the main loop does.
    void frame(double ms) {
        clock.advance(ms);
        timers.runDue();
    }
    ManualClock clock;
    // Timers reads this same clock, which has to be declared first because members are initialised
    // in the order of declaration.
    Timers timers{clock};
    std::vector<std::string> log;
};

TEST_F(TimersTest, TimeoutRunsOnceWhenDue) {
    const auto id = timers.setTimeout([&] { log.push_back("t"); }, 100);
    EXPECT_TRUE(timers.pending(id));
    frame(99);
    EXPECT_TRUE(log.empty());
    // This brings the clock to exactly 100, which shows that a timer is due at its time and not
    // just after it.
    frame(1);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(timers.pending(id));
    frame(1000);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(timers.size(), 0u);
}

TEST_F(TimersTest, IntervalRepeatsAtMostOncePerPass) {
    int calls = 0;
    const auto id = timers.setInterval([&] { ++calls; }, 50);
    for (int i = 0; i < 6; ++i) frame(25);  // 150 ms
    EXPECT_EQ(calls, 3);
    // A long frame gives one call, not a burst to catch up.
    frame(1000);
    EXPECT_EQ(calls, 4);
    // The clock stands at 1150, so the next call is due at 1200, and the calls missed since 200
    // are dropped.
    EXPECT_EQ(timers.nextDueMs(), clock.runtimeMs() + 50);
    timers.clear(id);
    frame(1000);
    EXPECT_EQ(calls, 4);
    // A negative result means that no timer is waiting, so a caller has to test for it before
    // using it as a time.
    EXPECT_LT(timers.nextDueMs(), 0);
}

TEST_F(TimersTest, DueTimersRunInDueOrderThenCreationOrder) {
    timers.setTimeout([&] { log.push_back("c30"); }, 30);
    timers.setTimeout([&] { log.push_back("a10"); }, 10);
    timers.setTimeout([&] { log.push_back("b10"); }, 10);
    timers.setTimeout([&] { log.push_back("d20"); }, 20);
    frame(100);
    EXPECT_EQ(log, (std::vector<std::string>{"a10", "b10", "d20", "c30"}));
}

TEST_F(TimersTest, ZeroNegativeAndNaNDelaysRunOnTheFirstPass) {
    timers.setTimeout([&] { log.push_back("zero"); }, 0);
    timers.setTimeout([&] { log.push_back("negative"); }, -5);
    // The order tells more than the calls do: if -5 gave a due time of -5, "negative" would run
    // ahead of "zero". All three count as due now and keep their creation order.
    timers.setTimeout([&] { log.push_back("nan"); }, std::nan(""));
    timers.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "negative", "nan"}));
}

TEST_F(TimersTest, ZeroIntervalRunsOncePerPass) {
    int calls = 0;
    timers.setInterval([&] { ++calls; }, 0);
    // A zero interval is due again as soon as it has run, so without the limit of one call per
    // pass this would not return.
    timers.runDue();
    timers.runDue();
    EXPECT_EQ(calls, 2);
}

TEST_F(TimersTest, TimerAddedDuringAPassWaitsForTheNext) {
    timers.setTimeout(
        [&] {
            log.push_back("outer");
            timers.setTimeout([&] { log.push_back("inner"); }, 0);
        },
        0);
    timers.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    timers.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimersTest, TimerClearedByAnEarlierOneInTheSamePassDoesNotRun) {
    Timers::Id second = 0;
    timers.setTimeout([&] { timers.clear(second); }, 10);
    // The first callback reads second when it runs, not when it is created, so the id can be
    // filled in afterwards. Both timers are due at 30 ms, and the first clears the other before
    // its turn.
    second = timers.setTimeout([&] { log.push_back("second"); }, 20);
    frame(30);
    EXPECT_TRUE(log.empty());
}

TEST_F(TimersTest, IntervalMayClearItself) {
    int calls = 0;
    Timers::Id id = 0;
    id = timers.setInterval(
        [&] {
            ++calls;
            // The timer is cleared while its own callback is running, and the pass must not
            // reschedule it afterwards.
            timers.clear(id);
        },
        10);
    frame(10);
    frame(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timers.size(), 0u);
}

TEST_F(TimersTest, ThrowingTimerIsSettledAndTheRestRunOnResume) {
    int intervalCalls = 0;
    timers.setTimeout([&] { log.push_back("first"); }, 10);
    timers.setInterval(
        [&] {
            ++intervalCalls;
            throw std::runtime_error("boom");
        },
        20);
    timers.setTimeout([&] { log.push_back("third"); }, 30);
    clock.advance(30);
    EXPECT_THROW(timers.runDue(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // The loop reports and calls again: the pass resumes after the failing timer, which has
    // been rescheduled and does not run twice.
    timers.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(intervalCalls, 1);
    EXPECT_EQ(timers.size(), 1u);
    // The interval was due at 20 and ran at 30, yet its next time is 20 + 20 = 40 and not 50, so a
    // slightly late frame does not shift its rhythm.
    EXPECT_EQ(timers.nextDueMs(), 40.0);
}

TEST_F(TimersTest, ClearAllDropsEverything) {
    timers.setTimeout([&] { log.push_back("t"); }, 10);
    timers.setInterval([&] { log.push_back("i"); }, 10);
    timers.clearAll();
    frame(100);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(timers.size(), 0u);
}

}  // namespace
}  // namespace rt
