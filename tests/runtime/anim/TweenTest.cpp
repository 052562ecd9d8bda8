/*
 * Drives rt::Tween by hand through advanceTime, with no clock or juggler, and compares the
 * target's properties with values worked out for that moment. Start values are read when the tween
 * starts, after the delay and after onStart, so several cases change the target between
 * construction and the first advance. The rest covers callbacks, repeat cycles, rounding, easing
 * curves and reuse through reset. Expected numbers follow start + (end - start) * eased ratio.
 */
#include "runtime/anim/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ProbeObject.h"
#include "runtime/base/Error.h"

namespace {

using animtest::ProbeObject;
using Log = std::vector<std::string>;

std::shared_ptr<ProbeObject> makeProbe() { return std::make_shared<ProbeObject>(); }

TEST(TweenTest, InterpolatesFromTheValuesAtItsStart) {
    auto probe = makeProbe();
    probe->setX(10);
    rt::Tween tween(probe, 2.0);
    tween.moveTo(30, -20);
    tween.animate("level", 4);
    probe->setX(20);  // read at the first advance, not at construction
    // A quarter of the 2 s: x = 20 + (30 - 20) * 0.25 = 22.5, y = -20 * 0.25 = -5 and level = 4 *
    // 0.25 = 1. With the x of construction time, 10, the result would be 15.
    tween.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(probe->x(), 22.5);
    EXPECT_DOUBLE_EQ(probe->y(), -5);
    EXPECT_DOUBLE_EQ(probe->level, 1);
    EXPECT_DOUBLE_EQ(tween.progress(), 0.25);
    tween.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(probe->x(), 27.5);
    EXPECT_FALSE(tween.isComplete());
    // Goes 4.5 s past the end. The time is clamped to the total, so the end values are met exactly
    // and currentTime reads 2 and not 6.5.
    tween.advanceTime(5.0);
    EXPECT_DOUBLE_EQ(probe->x(), 30);
    EXPECT_DOUBLE_EQ(probe->y(), -20);
    EXPECT_DOUBLE_EQ(probe->level, 4);
    EXPECT_DOUBLE_EQ(tween.currentTime(), 2.0);
    EXPECT_TRUE(tween.isComplete());
}

TEST(TweenTest, ScaleAndFadeHelpersAndLaterAnimateOfTheSameProperty) {
    auto probe = makeProbe();
    rt::Tween tween(probe, 1.0);
    tween.scaleTo(3);
    tween.fadeTo(0);
    tween.animate("scaleY", 5);  // replaces the end value, one animation per property
    tween.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(probe->scaleX(), 3);
    EXPECT_DOUBLE_EQ(probe->scaleY(), 5);
    EXPECT_DOUBLE_EQ(probe->alpha(), 0);
    // A single write for scaleY shows that the later animate took over the entry made by scaleTo
    // instead of adding a second one that fights with it.
    EXPECT_EQ(std::count(probe->writes.begin(), probe->writes.end(), "scaleY"), 1);
}

TEST(TweenTest, DelayPostponesTheStartAndTheReadingOfStartValues) {
    auto probe = makeProbe();
    Log log;
    rt::Tween tween(probe, 1.0);
    tween.setDelay(0.5);
    tween.animate("x", 100);
    tween.onStart = [&] { log.push_back("start x=" + std::to_string(int(probe->x()))); };
    tween.advanceTime(0.3);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(probe->writes.empty());
    probe->setX(50);  // during the delay: becomes the start value
    // 0.3 + 0.45 = 0.75 s, less the delay of 0.5: the part of a step that reaches beyond the delay
    // counts for the tween. x = 50 + (100 - 50) * 0.25 = 62.5.
    tween.advanceTime(0.45);  // 0.25 s into the tween
    EXPECT_EQ(log, (Log{"start x=50"}));
    EXPECT_DOUBLE_EQ(probe->x(), 62.5);
}

TEST(TweenTest, OnStartMayPlaceTheTargetBeforeTheStartValuesAreRead) {
    auto probe = makeProbe();
    rt::Tween tween(probe, 1.0);
    tween.animate("y", 0);
    tween.onStart = [&] { probe->setY(-100); };
    // onStart sets y to -100 first and the tween reads that: -100 + 100 * 0.5 = -50. Read before
    // the callback, y would run from 0 to 0.
    tween.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(probe->y(), -50);
}

TEST(TweenTest, CallbacksRunInOrder) {
    auto probe = makeProbe();
    Log log;
    rt::Tween tween(probe, 1.0);
    tween.animate("x", 1);
    tween.onStart = [&] { log.push_back("start"); };
    tween.onUpdate = [&] { log.push_back("update"); };
    tween.onRepeat = [&] { log.push_back("repeat"); };
    tween.onComplete = [&] { log.push_back("complete"); };
    tween.advanceTime(0.6);
    tween.advanceTime(0.6);
    // The tween ended within the second advance, so this one must add neither an update nor
    // another complete. onRepeat stays silent, as there is a single cycle.
    tween.advanceTime(0.6);
    EXPECT_EQ(log, (Log{"start", "update", "update", "complete"}));
}

TEST(TweenTest, ZeroTimeTweenCompletesOnItsFirstAdvance) {
    // With a total time of 0 even a step of 0 has to finish the tween. The second advance checks
    // that onComplete is not sent again.
    for (double step : {0.0, 0.016}) {
        auto probe = makeProbe();
        int completed = 0;
        rt::Tween tween(probe, 0);
        tween.animate("x", 7);
        tween.onComplete = [&] { ++completed; };
        tween.advanceTime(step);
        EXPECT_DOUBLE_EQ(probe->x(), 7) << step;
        EXPECT_TRUE(tween.isComplete()) << step;
        tween.advanceTime(step);
        EXPECT_EQ(completed, 1) << step;
    }
}

TEST(TweenTest, RepeatsWithReverseAndRepeatDelay) {
    auto probe = makeProbe();
    int repeats = 0, completes = 0;
    rt::Tween tween(probe, 1.0);
    tween.animate("x", 10);
    tween.setRepeatCount(3);
    tween.setReverse(true);
    tween.setRepeatDelay(0.5);
    tween.onRepeat = [&] { ++repeats; };
    tween.onComplete = [&] { ++completes; };

    struct Step {
        double advance;
        double x;
    };
    const Step steps[] = {
        {0.5, 5},   // cycle 0 forward
        {0.5, 10},  // end of cycle 0
        {0.25, 10}, // repeat delay: untouched
        {0.5, 7.5}, // 0.25 into cycle 1, backwards
        {0.75, 0},  // end of cycle 1
        {0.5, 0},   // delay
        {0.5, 5},   // cycle 2 forward again
        {5.0, 10},
    };
    // On the time line cycle 0 runs to 1 s, the delay to 1.5, cycle 1 to 2.5, the next delay to 3
    // and cycle 2 to 4. After the fourth row 1.75 s have passed, 0.25 into the reversed cycle: 10
    // - 10 * 0.25 = 7.5.
    for (const auto& s : steps) {
        tween.advanceTime(s.advance);
        EXPECT_DOUBLE_EQ(probe->x(), s.x) << "after " << s.advance;
    }
    // Three cycles have two gaps between them, hence two repeats and one complete. repeatCount
    // keeps the configured 3 and is not counted down.
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween.isComplete());
    EXPECT_EQ(tween.repeatCount(), 3);
}

TEST(TweenTest, OneLongAdvanceCarriesOverIntoLaterCycles) {
    auto probe = makeProbe();
    int repeats = 0;
    rt::Tween tween(probe, 1.0);
    tween.animate("x", 10);
    tween.setRepeatCount(3);
    tween.onRepeat = [&] { ++repeats; };
    // Spans two whole cycles and a quarter of the third, so one call sends two repeats. Without
    // reverse the third cycle starts from 0 again: 10 * 0.25 = 2.5.
    tween.advanceTime(2.25);
    EXPECT_EQ(repeats, 2);
    EXPECT_DOUBLE_EQ(probe->x(), 2.5);
    EXPECT_FALSE(tween.isComplete());
}

TEST(TweenTest, RepeatsForEverWithRepeatCountZero) {
    auto probe = makeProbe();
    int repeats = 0;
    rt::Tween tween(probe, 0.5);
    tween.animate("x", 1);
    tween.setRepeatCount(0);
    tween.onRepeat = [&] { ++repeats; };
    // 100 * 0.25 = 25 s at 0.5 s a cycle makes 50 repeats. Both numbers are exact in binary, so no
    // rounding error shifts the count.
    for (int i = 0; i < 100; ++i) tween.advanceTime(0.25);
    EXPECT_EQ(repeats, 50);
    EXPECT_FALSE(tween.isComplete());

    // A cycle of no time at all repeats once per advance instead of hanging.
    rt::Tween instant(probe, 0);
    instant.setRepeatCount(0);
    int instantRepeats = 0;
    instant.onRepeat = [&] { ++instantRepeats; };
    instant.advanceTime(10);
    instant.advanceTime(10);
    EXPECT_EQ(instantRepeats, 2);
}

TEST(TweenTest, RoundToIntRoundsHalvesUp) {
    auto probe = makeProbe();
    probe->setX(0);
    probe->setY(0);
    rt::Tween tween(probe, 1.0);
    tween.moveTo(5, -5);
    tween.setRoundToInt(true);
    // Halves go towards positive infinity, as floor(v + 0.5) does: 2.5 becomes 3 but -2.5 becomes
    // -2, where std::round would give -3.
    tween.advanceTime(0.5);  // 2.5 and -2.5
    EXPECT_EQ(probe->x(), 3);
    EXPECT_EQ(probe->y(), -2);
    tween.advanceTime(0.2);  // 3.5 and -3.5
    EXPECT_EQ(probe->x(), 4);
    EXPECT_EQ(probe->y(), -3);
}

TEST(TweenTest, UnknownPropertyThrowsArgumentErrorWhenTheTweenStarts) {
    auto probe = makeProbe();
    rt::Tween tween(probe, 1.0);
    tween.animate("x", 5);
    tween.animate("colour", 1);  // construction and animate do not check the name
    EXPECT_THROW(tween.advanceTime(0.1), rt::ArgumentError);
    // Throwing again shows that a failed start does not count as started. x staying at 0 shows
    // that nothing is written for the good name either, although it was added first.
    EXPECT_THROW(tween.advanceTime(0.1), rt::ArgumentError);
    EXPECT_DOUBLE_EQ(probe->x(), 0);
}

TEST(TweenTest, UnknownTransitionThrowsArgumentError) {
    EXPECT_THROW(rt::Tween(makeProbe(), 1.0, "easeSideways"), rt::ArgumentError);
    // Names are matched with their case: "easeIn" exists, "EaseIn" does not.
    EXPECT_THROW(rt::easingByName("EaseIn"), rt::ArgumentError);
}

TEST(TweenTest, EasingCurves) {
    const char* names[] = {"linear",         "easeIn",           "easeOut",          "easeInOut",
                           "easeOutIn",      "easeInBack",       "easeOutBack",      "easeInOutBack",
                           "easeOutInBack",  "easeInElastic",    "easeOutElastic",   "easeInOutElastic",
                           "easeOutInElastic", "easeInBounce",   "easeOutBounce",    "easeInOutBounce",
                           "easeOutInBounce"};
    for (const char* name : names) {
        // Every curve has to begin at 0 and end at 1, or a tween using it would jump at its start
        // or miss its end value.
        auto f = rt::easingByName(name);
        EXPECT_NEAR(f(0), 0, 1e-9) << name;
        EXPECT_NEAR(f(1), 1, 1e-9) << name;
    }
    struct Point {
        const char* name;
        double ratio, value;
    };
    // easeIn is the cube of the ratio (0.5 gives 0.125) and easeOut its mirror, 1 - 0.5^3 = 0.875.
    // The combined curves fit two of them into half the time and half the height each: easeInOut
    // at 0.25 is 0.5 * 0.125 = 0.0625, easeOutIn is 0.5 * 0.875 = 0.4375.
    const Point points[] = {
        {"linear", 0.3, 0.3},
        {"easeIn", 0.5, 0.125},
        {"easeOut", 0.5, 0.875},
        {"easeInOut", 0.25, 0.0625},
        {"easeInOut", 0.5, 0.5},
        {"easeInOut", 0.75, 0.9375},
        {"easeOutIn", 0.25, 0.4375},
        {"easeOutBounce", 0.5, 0.765625},
        {"easeInBounce", 0.5, 0.234375},
        {"easeOutBack", 0.5, 1.0876975},
        {"easeInBack", 0.5, -0.0876975},
        {"easeOutElastic", 0.075, 1.0},
        {"easeInElastic", 0.925, 0.0},
    };
    for (const auto& p : points) EXPECT_NEAR(rt::easingByName(p.name)(p.ratio), p.value, 1e-6) << p.name << ' ' << p.ratio;
    // Back curves overshoot, elastic ones swing past the end value.
    EXPECT_LT(rt::easingByName("easeInBack")(0.2), 0);
    EXPECT_GT(rt::easingByName("easeOutElastic")(0.15), 1);
    EXPECT_LT(rt::easingByName("easeInElastic")(0.85), 0);
}

TEST(TweenTest, EasedValuesReachTheTarget) {
    auto probe = makeProbe();
    rt::Tween tween(probe, 1.0, "easeIn");
    tween.animate("x", 8);
    // Half the time gives 0.5^3 = 0.125 under easeIn, so x = 8 * 0.125 = 1.
    tween.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(probe->x(), 1);
    EXPECT_EQ(tween.transition(), "easeIn");
}

TEST(TweenTest, ResetReusesTheTweenForANewAnimation) {
    auto first = makeProbe();
    auto second = makeProbe();
    int completes = 0;
    rt::Tween tween(first, 1.0);
    tween.animate("x", 10);
    tween.setDelay(3);
    tween.onComplete = [&] { ++completes; };
    tween.nextTween = std::make_shared<rt::Tween>(first, 1.0);

    // reset has to clear the old animations, delay, callbacks and nextTween together with the
    // target. A delay of 3 left over would keep y at 0 below, and an onComplete left over would
    // raise completes.
    tween.reset(second, 0.5, "easeOut");
    EXPECT_EQ(tween.target(), second);
    EXPECT_EQ(tween.delay(), 0);
    EXPECT_EQ(tween.nextTween, nullptr);
    tween.animate("y", 4);
    tween.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(second->y(), 4);
    EXPECT_DOUBLE_EQ(second->x(), 0);
    EXPECT_TRUE(first->writes.empty());
    EXPECT_EQ(completes, 0);
}

TEST(TweenTest, OnCompleteMayResetTheTweenItRunsIn) {
    auto probe = makeProbe();
    rt::Tween tween(probe, 1.0);
    tween.animate("x", 10);
    int laps = 0;
    // The long string makes the closure own heap memory. reset replaces the stored callback while
    // it runs, so the tween has to keep the running closure alive for big to be readable
    // afterwards.
    tween.onComplete = [&, big = std::string(200, 'z')] {
        ++laps;
        tween.reset(probe, 1.0);  // destroys this very callback's stored copy
        tween.animate("x", 0);
        EXPECT_EQ(big.size(), 200u);
    };
    tween.advanceTime(1.0);
    EXPECT_EQ(laps, 1);
    // The second lap runs from the x it finds, 10, to 0, so half of its second gives 5.
    tween.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(probe->x(), 5);
}

}  // namespace
