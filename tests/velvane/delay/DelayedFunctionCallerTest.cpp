/*
 * Drives delayed calls through the director, one simulated frame at a time, and records what ran
 * and when. Calls enter by delayFunc, and the singleton runner walks its pending list during a
 * frame and runs those whose time has come. A walk can be changed from inside by a call that
 * schedules, throws or clears the list, and the tests fix what happens to the remaining entries.
 * Frames last 0.04 s unless a test asks for another length.
 */
#include "velvane/delay/DelayedFunctionCaller.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/base/Error.h"
#include "velvane/Director.h"
#include "../VelvaneTestApp.h"

namespace velvane::test {
namespace {

class DelayedFunctionCallerTest : public VelvaneTestApp {
protected:
    DelayedFunctionCaller& runner() { return DelayedFunctionCaller::instance(); }
    // Prefixes the director's frame number, so an expected string such as "4 x7" proves both the
    // frame and the arguments.
    std::string frameTag(const std::string& what) { return rt::numberToString(director().frame()) + " " + what; }
};

TEST_F(DelayedFunctionCallerTest, SingletonGuard) {
    try {
        DelayedFunctionCaller direct;
        FAIL() << "constructed";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "DelayedFunctionCallerはシングルトンです");
    }
}

TEST_F(DelayedFunctionCallerTest, RunsOnceWhenItsFrameTimeIsReachedWithItsArguments) {
    // Lets a 250 ms frame count in full: the 1 s call then falls due on frame 4 (4 x 0.25). Under
    // the 0.04 cap six frames would give just 0.24 s.
    Director::setMaxFrameGap(1);
    std::vector<std::string> calls;
    auto zero = director().delayFunc([&] { calls.push_back(frameTag("zero")); }, 0);
    // A delay of zero is raised to MIN_DELAY, so the call still waits for the next frame's walk
    // instead of running inside delayFunc.
    EXPECT_DOUBLE_EQ(zero->totalTime(), DelayedFunction::MIN_DELAY);
    auto withArgs = director().delayFunc(
        [&](const std::string& a, int b) { calls.push_back(frameTag(a + rt::numberToString(b))); }, 1,
        std::string("x"), 7);
    step(6, 250);
    EXPECT_EQ(calls, (std::vector<std::string>{"1 zero", "4 x7"}));
    EXPECT_TRUE(zero->isComplete());
    EXPECT_TRUE(withArgs->isComplete());
    EXPECT_EQ(runner().numPending(), 0u);
}

TEST_F(DelayedFunctionCallerTest, CallScheduledInsideACallRunsInTheSameWalkWhenDue) {
    std::vector<std::string> calls;
    director().delayFunc(
        [&] {
            calls.push_back(frameTag("outer"));
            // Added during frame 1's walk, this call is reached by that same walk and credited
            // with the frame's 0.04 s, which is enough. The 0.05 call falls short and runs on
            // frame 2, at 0.08 s.
            director().delayFunc([&] { calls.push_back(frameTag("soon")); }, 0.04);
            director().delayFunc([&] { calls.push_back(frameTag("later")); }, 0.05);
        },
        0);
    step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"1 outer", "1 soon", "2 later"}));
}

// A call runs once even when it throws: a failing call made again every pass would report
// (and the game save) on every frame.
TEST_F(DelayedFunctionCallerTest, FailingCallRunsOnceAndNoCallRunsAgain) {
    int earlier = 0, failing = 0, after = 0;
    director().delayFunc([&] { ++earlier; }, 0);
    director().delayFunc(
        [&] {
            ++failing;
            throw std::runtime_error("always");
        },
        0);
    director().delayFunc([&] { ++after; }, 0);
    step();
    EXPECT_EQ(errors->size(), 1u);
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(failing, 1);
    EXPECT_EQ(after, 0);
    // The exception ended the walk, so the third call has not run yet. The second entry still
    // counted belongs to a call that has already run, and the next steps show it is dropped
    // without running again.
    EXPECT_EQ(runner().numPending(), 2u);
    step(3);
    EXPECT_EQ(errors->size(), 1u);
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(failing, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(runner().numPending(), 0u);
}

TEST_F(DelayedFunctionCallerTest, RemovalOfPendingCalls) {
    int a = 0, b = 0, c = 0;
    auto callA = director().delayFunc([&] { ++a; }, 0.1);
    director().delayFunc([&] { ++b; }, 0.1);
    runner().removeFunction(callA.get());
    // Removing the same call twice is harmless, as is removing it again below, after the list has
    // emptied.
    runner().removeFunction(callA.get());
    step(3);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    runner().removeFunction(callA.get());

    director().delayFunc([&] { ++c; }, 0.1);
    runner().removeAll();
    step(3);
    EXPECT_EQ(c, 0);
}

TEST_F(DelayedFunctionCallerTest, CallThatClearsTheListEndsTheWalk) {
    int second = 0;
    // Clearing the list in mid-walk also cancels the due call behind this one, so the walk must
    // not go on over entries it had planned to visit.
    director().delayFunc([&] { runner().removeAll(); }, 0);
    director().delayFunc([&] { ++second; }, 0);
    step(2);
    EXPECT_EQ(second, 0);
}

TEST_F(DelayedFunctionCallerTest, DelaysCountFrameTimeOnly) {
    int calls = 0;
    director().delayFunc([&] { ++calls; }, 0.1);
    step(1, 5000);  // capped at 0.04
    EXPECT_EQ(calls, 0);
    director().pauseAct();
    step(10, 1000);
    EXPECT_EQ(calls, 0);
    director().resumeAct();
    // Two more frames bring the total to 0.12 s, past 0.1. The ten paused frames added nothing,
    // otherwise the call would have run sooner.
    step(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace velvane::test
