/*
 * Pins down the contract between a completer, which settles a result, and the future that
 * listeners attach to. The tests cover settling once, progress, timeouts, chaining, deferred
 * delivery, reset and wrapping. Most register listeners that append to a log, settle the completer
 * and compare the log, so both the order and the number of calls are checked. Delivery happens
 * inside the settling call; only the timeout tests need to advance the headless app's clock.
 */
#include "async/CompleterFuture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "async/Completer.h"
#include "async/Futures.h"
#include "support/HeadlessApp.h"

namespace {

using async::Any;
using async::Completer;
using async::FuturePtr;

// The app is a member, so each test gets a fresh one that is ready before its completers are
// created.
struct CompleterFutureTest : ::testing::Test {
    rt::test::HeadlessApp h;
    std::vector<std::string> log;
};

TEST_F(CompleterFutureTest, SettlesOnceWithWhicheverCameFirst) {
    struct Case {
        const char* name;
        bool firstIsError;
        bool secondIsError;
        const char* expected;
    };
    // In each row the second settlement must be ignored, whatever its kind, so the number in the
    // expected text is always 1.
    const Case cases[] = {
        {"value then value", false, false, "value:1"},
        {"value then error", false, true, "value:1"},
        {"error then value", true, false, "error:1"},
        {"error then error", true, true, "error:1"},
    };
    for (const auto& c : cases) {
        log.clear();
        Completer completer;
        // Both listeners write to the same log, so a second delivery would show up as an extra
        // entry.
        completer.future()->then([&](const Any& v) { log.push_back("value:" + v.toString()); },
                                 [&](const Any& e) { log.push_back("error:" + e.toString()); });
        auto settle = [&](bool isError, int n) {
            if (isError) completer.completeError(n);
            else completer.complete(n);
        };
        settle(c.firstIsError, 1);
        settle(c.secondIsError, 2);
        EXPECT_EQ(log, std::vector<std::string>{c.expected}) << c.name;
        EXPECT_TRUE(completer.isCompleted()) << c.name;
    }
}

TEST_F(CompleterFutureTest, NullIsAValue) {
    Completer completer;
    bool called = false;
    completer.future()->then([&](const Any& v) {
        called = true;
        EXPECT_TRUE(v.isNull());
    });
    // A null result must still count as settled and reach the listener; it is not taken for a
    // missing value.
    completer.complete(nullptr);
    EXPECT_TRUE(called);
}

TEST_F(CompleterFutureTest, ThenOnSettledFutureRunsInsideThenAndSameListenerOnce) {
    Completer completer;
    int calls = 0;
    async::ValueListener listener = [&](const Any&) { ++calls; };
    // The same listener object is registered twice but must run once, so calls ends at 1, not 2.
    completer.future()->then(listener)->then(listener);
    completer.complete(5);
    EXPECT_EQ(calls, 1);

    int late = 0;
    // The future is already settled, so the listener runs before then() returns and late is 5 on
    // the next line.
    completer.future()->then([&](const Any& v) { late = v.value().asInt(); });
    EXPECT_EQ(late, 5);
}

TEST_F(CompleterFutureTest, CompleteRaisesProgressToOneBeforeTheValue) {
    Completer completer;
    completer.future()
        ->onProgress([&](double p) { log.push_back("progress:" + std::to_string(p)); })
        ->then([&](const Any&) { log.push_back("value"); });
    completer.setProgress(0.25);
    completer.complete(1);
    // Completion itself raises the progress from 0.25 to 1 and reports it before the value.
    // std::to_string prints six decimals, hence the long texts.
    EXPECT_EQ(log, (std::vector<std::string>{"progress:0.250000", "progress:1.000000", "value"}));
    EXPECT_EQ(completer.future()->progress(), 1);

    // An error leaves the progress where it was, at 0.5.
    Completer failing;
    failing.setProgress(0.5);
    failing.completeError("bad");
    EXPECT_EQ(failing.future()->progress(), 0.5);
}

TEST_F(CompleterFutureTest, ProgressIsClampedAndNegativeIgnored) {
    Completer completer;
    std::vector<double> heard;
    completer.future()->onProgress([&](double p) { heard.push_back(p); });
    completer.setProgress(0.4);
    // A negative value is neither stored nor reported, so the progress stays at 0.4 and heard gets
    // no entry; the 3 below is cut to 1 and reported as 1.
    completer.setProgress(-0.5);
    EXPECT_EQ(completer.future()->progress(), 0.4);
    completer.setProgress(3);
    EXPECT_EQ(completer.future()->progress(), 1);
    EXPECT_EQ(heard, (std::vector<double>{0.4, 1}));
}

TEST_F(CompleterFutureTest, TimeOutAbandonsAPendingFutureWithItsPlace) {
    Completer slow;
    std::vector<std::string> timeouts;
    bool gotValue = false;
    // The timeout message names the line of the setTimeout call, so that call must stay directly
    // below this one.
    const int line = __LINE__ + 1;
    slow.future()->setTimeout(5, [&](const rt::Error& e) { timeouts.push_back(e.message()); });
    slow.future()->then([&](const Any&) { gotValue = true; });

    Completer quick;
    bool quickTimedOut = false;
    bool quickValue = false;
    quick.future()->setTimeout(5, [&](const rt::Error&) { quickTimedOut = true; })->then([&](const Any&) {
        quickValue = true;
    });

    // The quick future settles at 2 seconds, within its limit of 5. The further 3.1 seconds bring
    // the clock to 5.1, where only the slow one is still pending and times out.
    h.advanceSeconds(2);
    quick.complete(1);
    EXPECT_TRUE(quickValue);
    h.advanceSeconds(3.1);
    ASSERT_EQ(timeouts.size(), 1u);
    EXPECT_EQ(timeouts[0], "timeout :CompleterFutureTest.cpp, line " + std::to_string(line));
    EXPECT_FALSE(quickTimedOut);

    h.advanceSeconds(1);
    // A value that comes after the timeout is dropped: neither the earlier listener nor a later
    // one gets it, and the completer does not count as completed.
    slow.complete(6);
    EXPECT_FALSE(gotValue);
    EXPECT_FALSE(slow.isCompleted());
    bool lateListener = false;
    slow.future()->then([&](const Any&) { lateListener = true; });
    EXPECT_FALSE(lateListener);
}

TEST_F(CompleterFutureTest, FirstOfSeveralTimeOutsWins) {
    Completer completer;
    std::vector<int> fired;
    completer.future()->setTimeout(3, [&](const rt::Error&) { fired.push_back(3); });
    completer.future()->setTimeout(1, [&](const rt::Error&) { fired.push_back(1); });
    // At 4 seconds both limits have passed, but the one at 1 second has already abandoned the
    // future, so the one at 3 stays silent.
    h.advanceSeconds(4);
    EXPECT_EQ(fired, std::vector<int>{1});
}

TEST_F(CompleterFutureTest, ChainSubstitutesParameters) {
    Completer completer;
    auto value = rt::Value::object();
    value.asObject().set("name", "もこぴ");
    std::vector<std::string> args;
    // The parameters after the callback are templates filled from the settled value: "$$" is the
    // whole value, "@name" its member, "$1" its element at index 1. This value is an object
    // without such elements, so "$1" and "$x" give undefined, while 7 and "plain" pass through
    // unchanged.
    FuturePtr chained = completer.future()->chain(
        [&](const Any& whole, const Any& member, const Any& element, const Any& number, const Any& text,
            const Any& notNumber) {
            args = {whole.value().get("name").toString(), member.toString(), element.toString(), number.toString(),
                    text.toString(), notNumber.toString()};
            return 42;
        },
        "$$", "@name", "$1", 7, "plain", "$x");
    completer.complete(value);
    EXPECT_EQ(args, (std::vector<std::string>{"もこぴ", "もこぴ", "undefined", "7", "plain", "undefined"}));
    int result = 0;
    // The chained future settles with what the callback returned, not with the source's value.
    chained->then([&](const Any& v) { result = v.value().asInt(); });
    EXPECT_EQ(result, 42);

    Completer list;
    std::string second, first;
    // With an array as the value, "$1" picks "b", and the non-numeric "$abc" is expected to pick
    // the element at index 0, "a".
    list.future()->chain(
        [&](const Any& one, const Any& zero) {
            second = one.toString();
            first = zero.toString();
        },
        "$1", "$abc");
    list.complete(rt::Value::array({"a", "b"}));
    EXPECT_EQ(second, "b");
    EXPECT_EQ(first, "a");
}

TEST_F(CompleterFutureTest, ChainWithoutParametersAndWithFuturesAndErrors) {
    Completer source;
    int calls = 0;
    Completer inner;
    // The callback returns a future, so the chained one takes its progress and value from inner
    // and stays pending after the source has completed.
    FuturePtr chained = source.future()->chain([&] {
        ++calls;
        return inner.future();
    });
    std::vector<std::string> seen;
    chained->onProgress([&](double p) { seen.push_back("p" + std::to_string(static_cast<int>(p * 10))); })
        ->then([&](const Any& v) { seen.push_back("v" + v.toString()); });
    source.setProgress(0.5);
    EXPECT_TRUE(seen.empty()) << "the source's progress is not passed on";
    source.complete(1);
    EXPECT_EQ(calls, 1);
    inner.setProgress(0.3);
    inner.complete("done");
    // Progress is logged in tenths: 0.3 is "p3", and "p10" is the rise to 1 that comes with
    // completion. The source's 0.5 would have been "p5".
    EXPECT_EQ(seen, (std::vector<std::string>{"p3", "p10", "vdone"}));

    Completer failing;
    std::string error;
    bool nextCalled = false;
    // An error passes over the callback and arrives at the error listener behind the chain.
    failing.future()->chain([&] { nextCalled = true; })->then(nullptr, [&](const Any& e) { error = e.toString(); });
    failing.completeError("broken");
    EXPECT_FALSE(nextCalled);
    EXPECT_EQ(error, "broken");

    Completer voidSource;
    bool undefinedValue = false;
    // A callback that returns nothing settles the chained future with undefined; the source's 3 is
    // not carried over.
    voidSource.future()->chain([] {})->then([&](const Any& v) { undefinedValue = v.isUndefined(); });
    voidSource.complete(3);
    EXPECT_TRUE(undefinedValue);
}

TEST_F(CompleterFutureTest, LaterSettlesAfterTheListeners) {
    Completer completer;
    // Asked for before the plain listener is added, yet delivered after it, so the order of
    // registration does not decide here.
    completer.future()->later()->then([&](const Any& v) { log.push_back("later " + v.toString()); });
    completer.future()->then([&](const Any&) { log.push_back("listener"); });
    completer.complete(9);
    EXPECT_EQ(log, (std::vector<std::string>{"listener", "later 9"}));

    log.clear();
    // With the future already settled there is nothing to wait for, and the value arrives within
    // this statement.
    completer.future()->later()->then([&](const Any& v) { log.push_back("asked late " + v.toString()); });
    EXPECT_EQ(log, std::vector<std::string>{"asked late 9"});
}

TEST_F(CompleterFutureTest, ResetMakesTheFuturePendingAgain) {
    Completer completer;
    completer.completeError("first");
    // Clears the outcome and the progress, so the next settlement is accepted instead of ignored
    // as a second one.
    completer.reset();
    EXPECT_FALSE(completer.isCompleted());
    EXPECT_EQ(completer.future()->progress(), 0);
    std::string got;
    completer.future()->then([&](const Any& v) { got = v.toString(); });
    // Still empty because the future is pending again and has nothing to deliver.
    EXPECT_EQ(got, "");
    completer.complete("second");
    EXPECT_EQ(got, "second");
}

TEST_F(CompleterFutureTest, AThrowingListenerStopsTheDeliveryButTheFutureStaysSettled) {
    Completer completer;
    completer.future()
        ->then([&](const Any&) { log.push_back("a"); })
        ->then([&](const Any&) { throw std::runtime_error("listener failed"); })
        ->then([&](const Any&) { log.push_back("c"); });
    // The exception leaves through complete(), and the listener behind the throwing one has not
    // run yet.
    EXPECT_THROW(completer.complete(1), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_TRUE(completer.isCompleted());
    // The next then() resumes the interrupted delivery: the waiting "c" runs first, then the new
    // "d", while "a" and the throwing listener are not repeated.
    completer.future()->then([&](const Any&) { log.push_back("d"); });
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(CompleterFutureTest, AListenerAddedDuringDeliveryRunsOnceAndEveryOtherOnce) {
    Completer completer;
    FuturePtr f = completer.future();
    // The listener adds another one while the value is being delivered. It must neither be lost
    // nor run twice, and it takes its turn after "b", which was registered earlier.
    f->then([&](const Any&) {
        log.push_back("a");
        f->then([&](const Any&) { log.push_back("nested"); });
    });
    f->then([&](const Any&) { log.push_back("b"); });
    completer.complete(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "nested"}));
}

TEST_F(CompleterFutureTest, WrapForwardsValueErrorAndProgress) {
    Completer inner;
    Completer outer;
    // From here on outer follows inner, and the test settles inner alone.
    outer.wrap(inner.future());
    std::vector<std::string> seen;
    outer.future()
        ->onProgress([&](double p) { seen.push_back(std::to_string(p).substr(0, 3)); })
        ->then(nullptr, [&](const Any& e) { seen.push_back(e.toString()); });
    inner.setProgress(0.5);
    inner.completeError("nope");
    // "0.500000" is cut to its first three characters. The error adds no progress entry, so the
    // list holds just these two.
    EXPECT_EQ(seen, (std::vector<std::string>{"0.5", "nope"}));
}

}  // namespace
