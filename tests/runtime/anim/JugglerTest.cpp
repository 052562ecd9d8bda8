/*
 * Drives a Juggler by hand with fixed time steps and checks what it does to the objects it holds.
 * Recorders log the order of advances and can add, remove or purge in the middle of a pass; tweens
 * on a ProbeObject show start values, completion and chaining; delayed calls show timing. Many
 * tests change the list while it is being walked, since an object may end its own life or that of
 * its neighbours there. Times are chosen so that each expected value can be worked out from the
 * steps.
 */
#include "runtime/anim/Juggler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProbeObject.h"
#include "runtime/anim/Tween.h"
#include "runtime/base/Error.h"

namespace {

using animtest::ProbeObject;
using Log = std::vector<std::string>;

// Records each advance it gets, and runs an optional action inside it.
class Recorder : public rt::IAnimatable {
public:
    Recorder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void advanceTime(double) override {
        // Logged before the action, so the entry is there even if the action removes this object.
        log_.push_back(name_);
        if (action) action();
    }
    std::function<void()> action;

private:
    std::string name_;
    // Held by reference, so the log must be declared before, and outlive, the recorders that write
    // to it.
    Log& log_;
};

std::shared_ptr<rt::Tween> tweenX(const std::shared_ptr<ProbeObject>& probe, double time, double x) {
    auto tween = std::make_shared<rt::Tween>(probe, time);
    // Only the end value is given here; the start value is read from the probe when the tween
    // begins.
    tween->animate("x", x);
    return tween;
}

TEST(JugglerTest, AdvancesItsObjectsAndCountsElapsedTime) {
    rt::Juggler juggler;
    Log log;
    auto a = std::make_shared<Recorder>("a", log);
    auto b = std::make_shared<Recorder>("b", log);
    juggler.add(a);
    juggler.add(b);
    juggler.add(a);  // already there
    juggler.add(nullptr);
    // Four adds leave two objects: the duplicate and the null are ignored.
    EXPECT_EQ(juggler.numObjects(), 2);
    juggler.advanceTime(0.25);
    juggler.advanceTime(0.5);
    EXPECT_EQ(log, (Log{"a", "b", "a", "b"}));
    EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 0.75);
    juggler.remove(a.get());
    EXPECT_FALSE(juggler.contains(a.get()));
    EXPECT_TRUE(juggler.contains(b.get()));
    juggler.purge();
    EXPECT_EQ(juggler.numObjects(), 0);
}

TEST(JugglerTest, ObjectsAddedDuringAnAdvanceStartWithTheNextOne) {
    rt::Juggler juggler;
    Log log;
    auto late = std::make_shared<Recorder>("late", log);
    auto first = std::make_shared<Recorder>("first", log);
    // This runs again in the second advance, where adding the same object has no effect, so "late"
    // is logged just once there.
    first->action = [&] { juggler.add(late); };
    juggler.add(first);
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (Log{"first"}));
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (Log{"first", "first", "late"}));
}

TEST(JugglerTest, ObjectsRemovedDuringAnAdvanceAreSkipped) {
    rt::Juggler juggler;
    Log log;
    auto a = std::make_shared<Recorder>("a", log);
    auto b = std::make_shared<Recorder>("b", log);
    auto c = std::make_shared<Recorder>("c", log);
    // The action captures plain pointers. A shared pointer to a would make a own itself through
    // its action, and a second owner would defeat the test of its survival.
    a->action = [&juggler, pa = a.get(), pb = b.get()] {
        juggler.remove(pb);
        juggler.remove(pa);  // itself, while it runs
    };
    juggler.add(a);
    juggler.add(b);
    juggler.add(c);
    a.reset();  // the juggler holds the only reference: it must survive its own removal
    b.reset();
    juggler.advanceTime(0.1);
    juggler.advanceTime(0.1);
    // In the first pass a removes b and itself, and c still gets its turn; in the second only c is
    // left.
    EXPECT_EQ(log, (Log{"a", "c", "c"}));
    EXPECT_EQ(juggler.numObjects(), 1);
}

TEST(JugglerTest, PurgeDuringAnAdvanceStopsTheRestOfThePass) {
    rt::Juggler juggler;
    Log log;
    auto a = std::make_shared<Recorder>("a", log);
    auto b = std::make_shared<Recorder>("b", log);
    a->action = [&] { juggler.purge(); };
    juggler.add(a);
    juggler.add(b);
    juggler.advanceTime(0.1);
    // b was still waiting in the same pass and is not advanced once the list has been purged.
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(juggler.numObjects(), 0);
}

TEST(JugglerTest, CompletedTweenLeavesTheJugglerAndStartsItsNextTweenOnTheNextAdvance) {
    rt::Juggler juggler;
    auto probe = std::make_shared<ProbeObject>();
    auto first = tweenX(probe, 0.5, 10);
    auto second = tweenX(probe, 0.5, 0);
    first->nextTween = second;
    Log log;
    // By the time the handler runs, the tween has already left and its successor has been added,
    // so a handler may change the juggler freely without undoing the hand-over.
    first->onComplete = [&] {
        log.push_back("first done");
        EXPECT_FALSE(juggler.contains(first.get()));
        EXPECT_TRUE(juggler.contains(second.get()));
        EXPECT_EQ(first->juggler(), nullptr);
    };
    // Logs the value the successor starts from: the 10 left by the first tween, not the 0 at which
    // the probe stood when both were created.
    second->onStart = [&] { log.push_back("second start x=" + std::to_string(int(probe->x()))); };
    juggler.add(first);
    EXPECT_EQ(first->juggler(), &juggler);

    juggler.advanceTime(0.6);  // the spare 0.1 s does not reach the successor
    EXPECT_EQ(log, (Log{"first done"}));
    EXPECT_EQ(second->juggler(), &juggler);
    EXPECT_DOUBLE_EQ(probe->x(), 10);
    juggler.advanceTime(0.25);
    EXPECT_EQ(log, (Log{"first done", "second start x=10"}));
    // Half of 0.5 s on the way from 10 back to 0.
    EXPECT_DOUBLE_EQ(probe->x(), 5);
    juggler.advanceTime(0.25);
    EXPECT_EQ(juggler.numObjects(), 0);
}

TEST(JugglerTest, RemovingATweenBeforeItsEndSkipsCompletionAndSuccessor) {
    rt::Juggler juggler;
    auto probe = std::make_shared<ProbeObject>();
    auto tween = tweenX(probe, 1.0, 10);
    tween->nextTween = tweenX(probe, 1.0, 0);
    int completes = 0;
    tween->onComplete = [&] { ++completes; };
    juggler.add(tween);
    juggler.advanceTime(0.5);
    juggler.remove(tween.get());
    EXPECT_EQ(tween->juggler(), nullptr);
    juggler.advanceTime(1.0);
    EXPECT_EQ(completes, 0);
    // Removal is not completion: the successor is never added, and the probe stays at the 5 it had
    // reached halfway.
    EXPECT_FALSE(juggler.contains(tween->nextTween.get()));
    EXPECT_DOUBLE_EQ(probe->x(), 5);
}

TEST(JugglerTest, RemoveTweensOfOneTarget) {
    rt::Juggler juggler;
    auto one = std::make_shared<ProbeObject>();
    auto other = std::make_shared<ProbeObject>();
    auto a = tweenX(one, 1.0, 10);
    auto b = std::make_shared<rt::Tween>(one, 1.0);
    b->animate("y", 10);
    auto c = tweenX(other, 1.0, 10);
    juggler.add(a);
    juggler.add(b);
    juggler.add(c);
    EXPECT_TRUE(juggler.containsTweens(one.get()));
    // Tweens are matched by target, not by property, so those on x and y both go while the other
    // probe's tween keeps running.
    juggler.removeTweens(one.get());
    EXPECT_FALSE(juggler.containsTweens(one.get()));
    EXPECT_TRUE(juggler.containsTweens(other.get()));
    EXPECT_EQ(a->juggler(), nullptr);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(one->x(), 0);
    EXPECT_DOUBLE_EQ(one->y(), 0);
    EXPECT_DOUBLE_EQ(other->x(), 5);
}

TEST(JugglerTest, TweenEndingRemovesEveryTweenOfItsTargetDuringTheAdvance) {
    // As a transition's tween does when it ends: the pass must survive it.
    rt::Juggler juggler;
    auto probe = std::make_shared<ProbeObject>();
    auto ending = tweenX(probe, 0.1, 1);
    auto sibling = std::make_shared<rt::Tween>(probe, 1.0);
    sibling->animate("y", 10);
    ending->onComplete = [&] { juggler.removeTweens(probe.get()); };
    juggler.add(ending);
    juggler.add(sibling);
    // The juggler now holds the only reference, so the removal inside onComplete can destroy the
    // sibling while the pass has yet to reach it.
    sibling.reset();
    juggler.advanceTime(0.2);
    EXPECT_EQ(juggler.numObjects(), 0);
    // Still 0: the sibling was removed before its turn, so it never got even one step.
    EXPECT_DOUBLE_EQ(probe->y(), 0);
}

TEST(JugglerTest, FinishedTweenAddedAgainRunsFromTheValuesItReadsThen) {
    rt::Juggler juggler;
    auto probe = std::make_shared<ProbeObject>();
    auto tween = tweenX(probe, 1.0, 10);
    juggler.add(tween);
    juggler.advanceTime(1.0);
    EXPECT_FALSE(juggler.contains(tween.get()));
    // The tween is to start again from this 20, not from its first start value 0. Halfway from 20
    // to 10 is 15.
    probe->setX(20);
    juggler.add(tween);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(probe->x(), 15);
}

TEST(JugglerTest, TweensChainedInACircleKeepLooping) {
    rt::Juggler juggler;
    auto probe = std::make_shared<ProbeObject>();
    auto up = tweenX(probe, 0.5, 10);
    auto down = tweenX(probe, 0.5, 0);
    up->nextTween = down;
    down->nextTween = up;
    juggler.add(up);
    std::vector<double> xs;
    // Each advance finishes exactly one tween and adds the other, which waits for the next
    // advance. A successor started in the same pass could loop without end.
    for (int i = 0; i < 6; ++i) {
        juggler.advanceTime(0.5);
        xs.push_back(probe->x());
    }
    EXPECT_EQ(xs, (std::vector<double>{10, 0, 10, 0, 10, 0}));
    up->nextTween.reset();  // break the ownership cycle
}

TEST(JugglerTest, OnCompleteMayResetAndAddItsTweenAgain) {
    rt::Juggler juggler;
    auto probe = std::make_shared<ProbeObject>();
    auto tween = tweenX(probe, 0.5, 10);
    int laps = 0;
    std::function<void()> again = [&] {
        ++laps;
        tween->reset(probe, 0.5);
        tween->animate("x", laps % 2 ? 0 : 10);
        // The handler replaces onComplete while it is itself running, so the tween must not depend
        // on the stored function staying the same during the call.
        tween->onComplete = again;
        juggler.add(tween);
    };
    tween->onComplete = again;
    juggler.add(tween);
    for (int i = 0; i < 4; ++i) juggler.advanceTime(0.5);
    EXPECT_EQ(laps, 4);  // one lap per advance: the tween added again waits for the next one
    EXPECT_EQ(tween->juggler(), &juggler);
    juggler.purge();
}

TEST(JugglerTest, ErrorFromAnObjectPropagatesAndLeavesTheJugglerUsable) {
    rt::Juggler juggler;
    Log log;
    auto probe = std::make_shared<ProbeObject>();
    auto bad = std::make_shared<rt::Tween>(probe, 1.0);
    // The unknown property is not reported here but at the first advance, when the tween looks up
    // its start values.
    bad->animate("nosuch", 1);
    auto gone = std::make_shared<Recorder>("gone", log);
    auto after = std::make_shared<Recorder>("after", log);
    auto before = std::make_shared<Recorder>("before", log);
    // Leaves a gap in the list just before the error cuts the pass short, so the cleanup that
    // normally follows a pass is put to the test.
    before->action = [&] { juggler.remove(gone.get()); };
    juggler.add(before);
    juggler.add(gone);
    juggler.add(bad);
    juggler.add(after);
    EXPECT_THROW(juggler.advanceTime(0.1), rt::ArgumentError);
    EXPECT_EQ(log, (Log{"before"}));
    // The removed object is not counted although the pass never finished; the failing tween stays
    // until it is removed by hand.
    EXPECT_EQ(juggler.numObjects(), 3);
    juggler.remove(bad.get());
    juggler.advanceTime(0.1);
    // "after" missed the failed pass and gets its first advance only here.
    EXPECT_EQ(log, (Log{"before", "before", "after"}));
}

TEST(JugglerTest, DelayCallRunsOnceAfterItsDelay) {
    rt::Juggler juggler;
    int calls = 0, finished = 0;
    auto call = juggler.delayCall([&] { ++calls; }, 1.0);
    call->onFinished = [&] { ++finished; };
    juggler.advanceTime(0.6);
    EXPECT_EQ(calls, 0);
    // The total is now 1.2 s, past the 1.0 s delay. Time adds up over advances and need not hit
    // the delay exactly.
    juggler.advanceTime(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(call->isComplete());
    EXPECT_FALSE(juggler.contains(call.get()));
    juggler.advanceTime(5);
    EXPECT_EQ(calls, 1);
}

TEST(JugglerTest, RepeatCallRunsAtItsIntervalTheGivenNumberOfTimes) {
    rt::Juggler juggler;
    int calls = 0;
    auto call = juggler.repeatCall([&] { ++calls; }, 0.5, 3);
    juggler.advanceTime(0.4);
    EXPECT_EQ(calls, 0);
    // Calls are due at 0.5 and 1.0 s, and one advance catches up on both. The later jump of 10 s
    // would cover many more intervals but stops at the given count of three.
    juggler.advanceTime(0.7);  // 1.1 s: two intervals have passed
    EXPECT_EQ(calls, 2);
    juggler.advanceTime(10);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(juggler.contains(call.get()));

    int forever = 0;
    // Without a count the call repeats until removed. The step equals the interval, and 0.25 is
    // exact in binary, so 40 advances give 40 calls with no rounding drift.
    auto endless = juggler.repeatCall([&] { ++forever; }, 0.25);
    for (int i = 0; i < 40; ++i) juggler.advanceTime(0.25);
    EXPECT_EQ(forever, 40);
    EXPECT_TRUE(juggler.contains(endless.get()));

    // An interval of zero calls once per advance rather than hanging.
    int zero = 0;
    juggler.repeatCall([&] { ++zero; }, 0);
    juggler.advanceTime(1);
    juggler.advanceTime(1);
    EXPECT_EQ(zero, 2);
}

TEST(JugglerTest, DelayedCallThatThrowsIsNotCalledAgain) {
    rt::Juggler juggler;
    int calls = 0;
    juggler.delayCall([&] {
        ++calls;
        throw rt::Error("boom");
    }, 0.1);
    // The error reaches the caller of advanceTime, yet the call has left the juggler, so the next
    // advance does not throw again.
    EXPECT_THROW(juggler.advanceTime(0.2), rt::Error);
    juggler.advanceTime(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(juggler.numObjects(), 0);
}

TEST(JugglerTest, DelayCallRemovedBeforeItsTimeNeverRuns) {
    rt::Juggler juggler;
    int calls = 0;
    auto call = juggler.delayCall([&] { ++calls; }, 0.5);
    // This second call fires at 0.3 s and removes the first, which was due at 0.5 s. The following
    // advance goes well past that time without running it.
    juggler.delayCall([&] { juggler.remove(call.get()); }, 0.2);
    juggler.advanceTime(0.3);
    juggler.advanceTime(1.0);
    EXPECT_EQ(calls, 0);
}

TEST(JugglerTest, JugglerInsideAJuggler) {
    rt::Juggler outer;
    auto inner = std::make_shared<rt::Juggler>();
    int calls = 0;
    inner->delayCall([&] { ++calls; }, 0.5);
    outer.add(inner);
    outer.advanceTime(0.3);
    // The outer juggler passes its time on, so the inner one reaches 0.6 s and fires its call due
    // at 0.5 s.
    outer.advanceTime(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(inner->elapsedTime(), 0.6);
}

TEST(JugglerTest, TweenForgetsAJugglerThatIsGone) {
    auto probe = std::make_shared<ProbeObject>();
    auto tween = tweenX(probe, 1.0, 10);
    {
        // The tween is owned outside the block and outlives the juggler, so the juggler has to
        // clear the tween's pointer to it when it is destroyed.
        rt::Juggler juggler;
        juggler.add(tween);
        EXPECT_EQ(tween->juggler(), &juggler);
    }
    EXPECT_EQ(tween->juggler(), nullptr);
    tween->advanceTime(1.0);  // completes without touching the old juggler
    EXPECT_TRUE(tween->isComplete());
}

}  // namespace
