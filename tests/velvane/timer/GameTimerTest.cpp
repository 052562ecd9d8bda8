/*
 * Drives the singleton game timer by moving a manual wall clock, or by setting a trusted-time
 * offset with DateSource::initDate, and then calling advanceClock(). Each advance takes the
 * trusted time elapsed since timer().time(), turns it into whole intervals per registered
 * function, and passes their number to the callback in a single call. Offset, timer and dialogs
 * are process-wide state, so the fixture resets them around each test. Within a test the order
 * matters: the timer must exist before the offset changes, since its creation fixes the time from
 * which elapsed time is counted.
 */
#include "velvane/timer/GameTimer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/storage/File.h"
#include "TimerFixture.h"
#include "tovaro/path/Directories.h"
#include "tovaro/util/ObjectPersistencer.h"

namespace velvane::test {
namespace {

// Title and message joined by "|", the form that dialogMessages() produces, so both parts of the
// alert are compared at once.
const char* const kWentBack =
    "エラー|現在時刻が、前回のアプリ終了時刻より過去になっています。端末の時刻を変更した可能性が高いです。"
    "このままでは正常にアプリは動作しません。";

using GameTimerTest = TimerFixture;

TEST_F(GameTimerTest, AFreshInstallationStartsBothTimesNow) {
    EXPECT_EQ(timer().time(), clock().wallMs());
    EXPECT_EQ(timer().startTime(), clock().wallMs());
    // Direct construction is refused here; the tests get their timer through instance().
    EXPECT_THROW(GameTimer(), rt::IllegalOperationError);
}

TEST_F(GameTimerTest, SlowDeviceClockIsCreditedOnceTheTrustedTimeArrives) {
    std::vector<int64_t> calls;
    // This first timer() call creates the instance at the uncorrected time. If it came after
    // initDate, the timer would start at the corrected time and there would be no 300 s to credit.
    timer().addIntervalFunction("GET_RENT", 1, [&](int64_t n) { calls.push_back(n); });
    // The trusted time says the device is five minutes slow.
    DateSource::initDate(clock().wallMs() + 5 * 60 * 1000);
    advanceClock();
    EXPECT_EQ(calls, std::vector<int64_t>{300});
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(GameTimerTest, AClockAheadOfTheTrustedTimePausesCreditingAndAlertsFrom10000Seconds) {
    struct Case {
        const char* name;
        double aheadMs;
        bool alert;
    };
    // The limit itself belongs to the alert: 10000 s behind shows a dialog, 9999.999 s does not.
    // Two hours are 7200 s and stay silent, three hours are 10800 s and do not.
    const Case cases[] = {
        {"3 hours fast", 3 * 3600 * 1000.0, true},
        {"2 hours fast", 2 * 3600 * 1000.0, false},
        {"exactly 10000 s", 10000 * 1000.0, true},
        {"a little less than 10000 s", 10000 * 1000.0 - 1, false},
    };
    for (const auto& c : cases) {
        // reset() clears NativeUi too, so a new fake has to be installed after it. The new fake
        // also starts with an empty list, which keeps the count per case at 0 or 1.
        reset();
        dialogs = std::make_shared<rt::native::FakeDialogs>(true, &headless->app());
        NativeUi::setNativeDialogs(dialogs);
        int calls = 0;
        timer().addIntervalFunction("GET_RENT", 1, [&](int64_t) { ++calls; });
        // Taken before the offset is applied, to show that the timer holds its time instead of
        // following the clock backwards.
        const double last = timer().time();
        DateSource::initDate(clock().wallMs() - c.aheadMs);
        advanceClock();
        EXPECT_EQ(calls, 0) << c.name;
        EXPECT_EQ(timer().time(), last) << c.name;
        EXPECT_EQ(dialogs->shown().size(), c.alert ? 1u : 0u) << c.name;
        if (c.alert) {
            EXPECT_EQ(dialogMessages()[0], kWentBack) << c.name;
        }
    }
}

TEST_F(GameTimerTest, TheClockWentBackAlertRepeatsEvery600000Ms) {
    // Creates the timer at the device time, so that the offset set next puts the trusted time
    // behind it.
    timer();
    // Three hours are 10800 s, so after another 600 s the clock is still 10200 s behind. That is
    // above the 10000 s needed for an alert, which leaves the repeat limit to decide.
    DateSource::initDate(clock().wallMs() - 3 * 3600 * 1000.0);
    advanceClock();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    clock().advanceWall(600000);
    advanceClock();
    EXPECT_EQ(dialogs->shown().size(), 1u) << "exactly 600000 ms later is not later than the limit";
    clock().advanceWall(1);
    advanceClock();
    EXPECT_EQ(dialogs->shown().size(), 2u);
    // This is only 300000 ms after the second alert, and the lag has shrunk to about 9900 s.
    clock().advanceWall(300000);
    advanceClock();
    EXPECT_EQ(dialogs->shown().size(), 2u);
}

TEST_F(GameTimerTest, CreditingKeepsTheRemainderInPhase) {
    std::vector<int64_t> calls;
    timer().addIntervalFunction("GET_RENT", 1, [&](int64_t n) { calls.push_back(n); });
    const double steps[] = {600, 2500, 300, 650};  // 0.6 s, then 2.5 s: 3 whole seconds, 0.1 left
    for (double ms : steps) {
        clock().advanceWall(ms);
        advanceClock();
    }
    // 0.6 -> none; 3.1 -> 3 (0.1 left); 0.4 -> none; 1.05 -> 1 (0.05 left).
    EXPECT_EQ(calls, (std::vector<int64_t>{3, 1}));
    // The remaining time is the interval less the part already passed, 1 - 0.05 = 0.95. The
    // tolerance is for sums of fractions that a double cannot hold exactly.
    EXPECT_NEAR(timer().getRemainTime("GET_RENT"), 0.95, 1e-9);
}

TEST_F(GameTimerTest, AWeekClosedIsOneCallWithEverySecond) {
    std::vector<int64_t> calls;
    timer().addIntervalFunction("GET_RENT", 1, [&](int64_t n) { calls.push_back(n); });
    // However many intervals have passed, the callback runs once with their number: 604800000 ms
    // at 1 s gives 604800.
    clock().advanceWall(7 * 24 * 3600 * 1000.0);
    advanceClock();
    EXPECT_EQ(calls, std::vector<int64_t>{604800});
    // Decades (the 32-bit count of milliseconds would long have wrapped) still come whole.
    calls.clear();
    // The factor 1000.0 must stay a double: the product before it, 946080000, fits an int, but a
    // thousand times that does not.
    clock().advanceWall(30 * 365 * 24 * 3600 * 1000.0);
    advanceClock();
    EXPECT_EQ(calls, std::vector<int64_t>{946080000});
}

TEST_F(GameTimerTest, RegisteringAgainRestartsFromThePhaseOfTheFirstStart) {
    std::vector<std::string> calls;
    timer().addIntervalFunction("F", 5, [&](int64_t n) { calls.push_back("old " + std::to_string(n)); });
    // 12.5 s hold two whole intervals of 5 s and leave 2.5 s.
    clock().advanceWall(12500);
    advanceClock();
    EXPECT_EQ(calls, std::vector<std::string>{"old 2"});
    // The same id replaces the earlier function, so "old" is not called again.
    timer().addIntervalFunction("F", 5, [&](int64_t n) { calls.push_back("new " + std::to_string(n)); });
    // 12.5 s after the start lies 2.5 s into an interval, so 2.5 s remain. Counting from the
    // moment of registration would give 5.
    EXPECT_DOUBLE_EQ(timer().getRemainTime("F"), 2.5);
    clock().advanceWall(2500);
    advanceClock();
    EXPECT_EQ(calls, (std::vector<std::string>{"old 2", "new 1"}));
}

TEST_F(GameTimerTest, FunctionsMayRemoveThemselvesAndOthersDuringAnAdvance) {
    std::vector<std::string> calls;
    // Every function removes all of them: whichever runs first, the other is skipped.
    for (const char* id : {"A", "B"}) {
        // The id is captured by value because the loop variable is gone by the time the callback
        // runs.
        timer().addIntervalFunction(id, 1, [&, id](int64_t) {
            calls.push_back(id);
            timer().removeIntervalFunction("A");
            timer().removeIntervalFunction("B");
            // Added in the middle of an advance, C gets no call from that same advance; its first
            // one comes with the next second.
            timer().addIntervalFunction("C", 1, [&](int64_t) { calls.push_back("C"); });
        });
    }
    clock().advanceWall(1000);
    advanceClock();
    // Only the number is checked, as the order in which A and B run is left open.
    ASSERT_EQ(calls.size(), 1u);
    clock().advanceWall(1000);
    advanceClock();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], "C");
    // Removing an unknown id does nothing, while asking for its remaining time is an error.
    timer().removeIntervalFunction("not registered");
    EXPECT_THROW(timer().getRemainTime("A"), rt::ArgumentError);
}

// A function that throws does not make the clock credit the others the same seconds again:
// every function receives each second once, the error still reaches the caller.
TEST_F(GameTimerTest, AFunctionThatThrowsCostsTheOthersNothing) {
    int64_t a = 0, c = 0;
    int failures = 0;
    timer().addIntervalFunction("A", 1, [&](int64_t n) { a += n; });
    // Registered between A and C, so there is a function on either side of the one that fails.
    timer().addIntervalFunction("B", 1, [&](int64_t) { throw rt::Error("rent failed"); });
    timer().addIntervalFunction("C", 1, [&](int64_t n) { c += n; });
    for (int i = 0; i < 3; ++i) {
        clock().advanceWall(2000);
        try {
            advanceClock();
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.message(), "rent failed");
            ++failures;
        }
    }
    EXPECT_EQ(failures, 3);
    // Three rounds of 2 s. If the time stood still after an error, the rounds would credit 2, 4
    // and 6 s, 12 in all.
    EXPECT_EQ(a, 6);
    EXPECT_EQ(c, 6);
    EXPECT_EQ(timer().time(), clock().wallMs());
}

TEST_F(GameTimerTest, ChangeOfSecondIsSignalledOnlyWhenTheSecondOfTheMinuteChanges) {
    int signals = 0;
    timer().sigChangeSecond().add([&] { ++signals; });
    advanceClock();
    EXPECT_EQ(signals, 0) << "nothing elapsed";
    clock().advanceWall(1);
    advanceClock();
    EXPECT_EQ(signals, 1) << "the first positive advance always signals";
    // Only the seconds field is compared, so an exact minute goes unnoticed although 60 s have
    // passed.
    clock().advanceWall(60000);
    advanceClock();
    EXPECT_EQ(signals, 1) << "a whole minute later it is the same second";
    clock().advanceWall(1000);
    advanceClock();
    EXPECT_EQ(signals, 2);
    clock().advanceWall(10);
    advanceClock();
    EXPECT_EQ(signals, 2);
}

TEST_F(GameTimerTest, AutoSaveWritesOnlyAfterACall) {
    // The same record that ObjectPersistencer reads below under the name "game_time".
    const std::string file = tovaro::Directories::documentsDirectory() + "game_time";
    timer().addIntervalFunction("GET_RENT", 1, [](int64_t) {});
    clock().advanceWall(400);
    advanceClock();
    EXPECT_FALSE(rt::File::exists(file)) << "no whole interval, no save";
    // With 0.4 s left over, the next 1000 ms do complete an interval and cause a call; the switch
    // alone prevents the save.
    tovaro::Platform::setAutoSave(false);
    clock().advanceWall(1000);
    advanceClock();
    EXPECT_FALSE(rt::File::exists(file));
    tovaro::Platform::setAutoSave(true);
    clock().advanceWall(1000);
    advanceClock();
    ASSERT_TRUE(rt::File::exists(file));
    // The stored time is the one the timer reached in this advance, so a restart continues from
    // there without crediting it twice.
    EXPECT_EQ(tovaro::ObjectPersistencer::read("game_time").getNumber("lastTime", 0), timer().time());
}

TEST_F(GameTimerTest, StoredTimesAreReadBackAndInvalidOnesCountAsMissing) {
    const double first = clock().wallMs() - 86400000;
    const double last = clock().wallMs() - 3600000;
    struct Case {
        const char* name;
        rt::Value lastTime, firstTime;
        bool valid;
    };
    // One bad field discards both times: a valid firstTime does not survive a bad lastTime, nor
    // the reverse. Text is not converted, even when it consists of digits.
    const Case cases[] = {
        {"numbers", last, first, true},
        {"whole numbers as int", rt::Value(static_cast<int32_t>(5000)), rt::Value(static_cast<int32_t>(1000)), true},
        {"NaN", NAN, first, false},
        {"infinity", last, INFINITY, false},
        {"text", "1767225600000", first, false},
        {"missing", rt::Value(), first, false},
    };
    for (const auto& c : cases) {
        // The record is read when the instance is created, so the old instance must go before
        // timer() is called again.
        GameTimer::resetForTest();
        rt::Value record = rt::Value::object();
        // For the "missing" case the key is left out altogether instead of being stored as
        // undefined.
        if (!c.lastTime.isUndefined()) record.asObject().set("lastTime", c.lastTime);
        record.asObject().set("firstTime", c.firstTime);
        tovaro::ObjectPersistencer::write("game_time", record);
        if (c.valid) {
            EXPECT_EQ(timer().time(), c.lastTime.asNumber()) << c.name;
            EXPECT_EQ(timer().startTime(), c.firstTime.asNumber()) << c.name;
        } else {
            EXPECT_EQ(timer().time(), clock().wallMs()) << c.name;
            EXPECT_EQ(timer().startTime(), clock().wallMs()) << c.name;
        }
    }
    GameTimer::resetForTest();
    // A record without either time starts from now, and what save() then writes is a valid record
    // again.
    tovaro::ObjectPersistencer::write("game_time", rt::Value::object());
    timer().save();
    GameTimer::resetForTest();
    EXPECT_EQ(timer().time(), clock().wallMs());
}

TEST_F(GameTimerTest, ARestartCreditsTheTimeSinceTheLastSave) {
    timer().save();
    GameTimer::resetForTest();
    clock().advanceWall(90 * 1000);
    std::vector<int64_t> calls;
    // Registered before start(), because start() itself credits the 90 s that passed while no
    // timer existed.
    timer().addIntervalFunction("GET_RENT", 1, [&](int64_t n) { calls.push_back(n); });
    timer().start();
    EXPECT_EQ(calls, std::vector<int64_t>{90});
    // From now on every frame advances it.
    step(25, 40);
    // The step amounts to 25 * 40 = 1000 ms, which makes one more interval.
    EXPECT_EQ(calls, (std::vector<int64_t>{90, 1}));
}

TEST_F(GameTimerTest, LimitedIntervalAppliesInsideItsPeriod) {
    std::vector<int64_t> calls;
    timer().addIntervalFunction("CHECK_END_FEVER", 10, [&](int64_t n) { calls.push_back(n); });
    const double now = clock().wallMs();
    // For the next 30 s the function runs every second instead of every ten.
    timer().setLimitedInterval("CHECK_END_FEVER", Period(now, now + 30000), 1);
    EXPECT_DOUBLE_EQ(timer().getRemainTime("CHECK_END_FEVER"), 1);
    clock().advanceWall(20000);
    advanceClock();
    EXPECT_EQ(calls, std::vector<int64_t>{20});
    // 20 s more: 10 inside the period at 1 s, 10 outside counting toward the 10 s interval.
    clock().advanceWall(20000);
    advanceClock();
    // 10 calls at 1 s plus one at 10 s make 11, and they arrive as one number. Nothing is left
    // over, so a full 10 s interval remains.
    EXPECT_EQ(calls, (std::vector<int64_t>{20, 11}));
    EXPECT_DOUBLE_EQ(timer().getRemainTime("CHECK_END_FEVER"), 10);
    EXPECT_THROW(timer().setLimitedInterval("none", Period(now, now), 1), rt::ArgumentError);
    DateSource::initDate(clock().wallMs() - 5000);
    // The id is registered this time; the trusted time now lies 5 s behind the timer, and the
    // request is refused.
    EXPECT_THROW(timer().setLimitedInterval("CHECK_END_FEVER", Period(now, now), 1), rt::Error);
}

TEST_F(GameTimerTest, ClearStartsBothTimesAgain) {
    clock().advanceWall(5000);
    timer().clear();
    EXPECT_EQ(timer().time(), clock().wallMs());
    EXPECT_EQ(timer().startTime(), clock().wallMs());
}

}  // namespace
}  // namespace velvane::test
