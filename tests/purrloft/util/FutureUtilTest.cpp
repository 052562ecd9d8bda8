/*
 * Runs the future-based loops and conditions of FutureUtil on a headless app whose clock moves
 * only when a test steps it. Each test starts a loop, hands its future to watch, advances frames
 * or seconds, and then reads the recorded outcome. Callbacks count their own runs, so the tests
 * also show which steps were never started.
 */
#include "purrloft/util/FutureUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "async/Futures.h"
#include "runtime/base/Error.h"
#include "support/HeadlessApp.h"

namespace purrloft {
namespace {

using async::Any;
using async::FuturePtr;
using async::Futures;

struct FutureUtilTest : ::testing::Test {
    rt::test::HeadlessApp h;

    // A failure sets both flags, so done alone means settled, not succeeded. The result then holds
    // the error instead of a value.
    struct Outcome {
        bool done = false;
        bool failed = false;
        Any result;
    };
    static std::shared_ptr<Outcome> watch(const FuturePtr& f) {
        // Both callbacks share ownership of the outcome, so it stays valid however late the future
        // settles.
        auto o = std::make_shared<Outcome>();
        f->then(
            [o](const Any& v) {
                o->done = true;
                o->result = v;
            },
            [o](const Any& e) {
                o->done = o->failed = true;
                o->result = e;
            });
        return o;
    }
};

TEST_F(FutureUtilTest, WhileLoopTestsBeforeEveryStep) {
    int steps = 0;
    std::vector<double> startedAt;
    auto o = watch(FutureUtil::whileLoop([&] { return steps < 3; },
                                         [&] {
                                             ++steps;
                                             startedAt.push_back(h.clock().runtimeMs());
                                             return Futures::delayed(0.5);
                                         }));
    // Steps start at about 0, 0.5 and 1.0 s. At 1.2 s the third delay still runs, so all three
    // steps have begun but the loop is not done; it ends soon after 1.5 s.
    h.advanceSeconds(1.2);
    EXPECT_FALSE(o->done);
    EXPECT_EQ(steps, 3);
    h.advanceSeconds(0.5);
    EXPECT_TRUE(o->done);
    EXPECT_FALSE(o->failed);
    EXPECT_TRUE(o->result.isNull());
    ASSERT_EQ(startedAt.size(), 3u);
    // At least, not exactly, 500 ms: the next step can start only on a frame after the delay has
    // ended.
    EXPECT_GE(startedAt[1] - startedAt[0], 500);
    // A false condition at once runs no step.
    auto none = watch(FutureUtil::whileLoop([] { return false; }, [&] {
        ++steps;
        return Futures::later();
    }));
    h.stepFrame();
    EXPECT_TRUE(none->done);
    EXPECT_EQ(steps, 3);
}

TEST_F(FutureUtilTest, ForEachLoopGivesTheLastValueOrNullOnAFailure) {
    std::vector<int> indexes;
    auto o = watch(FutureUtil::forEachLoop({Any(10), Any(20), Any(30)}, [&](const Any& item, int index) {
        indexes.push_back(index);
        return Futures::success(item.value().asInt() + 1);
    }));
    h.stepFrames(5);
    ASSERT_TRUE(o->done);
    // The last item gives 30 + 1; the values of the earlier steps are dropped.
    EXPECT_EQ(o->result.value().asInt(), 31);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));

    indexes.clear();
    auto stopped = watch(FutureUtil::forEachLoop({Any(1), Any(2), Any(3)}, [&](const Any&, int index) {
        indexes.push_back(index);
        // The error at index 1 ends the loop before index 2. forEachLoop swallows it and succeeds
        // with null, so a caller cannot tell this from a last step that gave null.
        return index == 1 ? Futures::error(rt::Error("no")) : Futures::success(index);
    }));
    h.stepFrames(5);
    ASSERT_TRUE(stopped->done);
    EXPECT_FALSE(stopped->failed);
    EXPECT_TRUE(stopped->result.isNull());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1}));
}

TEST_F(FutureUtilTest, ForLoopCountsStepsAndFailsWithAStepsError) {
    std::vector<int> done;
    auto o = watch(FutureUtil::forLoop(3, [&](int n) {
        done.push_back(n);
        return Futures::later();
    }));
    h.stepFrames(5);
    EXPECT_TRUE(o->done);
    EXPECT_TRUE(o->result.isNull());
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));

    // Unlike forEachLoop, forLoop passes the error of a step on to its own future.
    auto failing = watch(FutureUtil::forLoop(3, [](int n) {
        return n == 1 ? Futures::error(rt::Error("broken")) : Futures::later();
    }));
    h.stepFrames(5);
    EXPECT_TRUE(failing->failed);

    bool stepped = false;
    // A count of zero completes without calling the step.
    auto empty = watch(FutureUtil::forLoop(0, [&](int) {
        stepped = true;
        return Futures::later();
    }));
    h.stepFrames(2);
    EXPECT_TRUE(empty->done);
    EXPECT_FALSE(stepped);
}

TEST_F(FutureUtilTest, IfThenTakesBooleansAndFunctionsOnly) {
    int actions = 0;
    auto action = [&] {
        ++actions;
        return Futures::success(7);
    };
    auto yes = watch(FutureUtil::ifThen(true, action));
    auto no = watch(FutureUtil::ifThen(std::function<bool()>([] { return false; }), action));
    // The same kind of function wrapped in an Any is unwrapped and called, not taken as a value.
    auto held = watch(FutureUtil::ifThen(Any(std::function<bool()>([] { return true; })), action));
    h.stepFrames(2);
    // Two of the three conditions hold; the false one skips the action and gives null.
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(yes->result.value().asInt(), 7);
    EXPECT_TRUE(no->result.isNull());
    EXPECT_EQ(held->result.value().asInt(), 7);
    // An illegal condition throws from the call itself rather than through a failed future, so no
    // future has to be watched here.
    try {
        FutureUtil::ifThen(Any("yes"), action);
        FAIL() << "accepted a text";
    } catch (const rt::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "condition is illegal yes");
    }
}

TEST_F(FutureUtilTest, DelayFuncMakesANewDelayEachCall) {
    auto delay = FutureUtil::createDelayFunc(0.5);
    auto first = watch(delay());
    // The first delay is due at 0.5 s. The second starts at 0.3 s and is due at 0.8 s, so at 0.6 s
    // only the first is done and at 0.9 s both are. A single shared delay would finish them
    // together.
    h.advanceSeconds(0.3);
    auto second = watch(delay());
    h.advanceSeconds(0.3);
    EXPECT_TRUE(first->done);
    EXPECT_FALSE(second->done);
    h.advanceSeconds(0.3);
    EXPECT_TRUE(second->done);
}

}  // namespace
}  // namespace purrloft
