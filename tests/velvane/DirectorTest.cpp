/*
 * Drives a Director through a headless app frame by frame and checks what a pass does with its
 * actors: which are updated, in what order and with how much time. The base fixture starts the
 * framework before a test and resets it afterwards, so a test registers actors, calls step and
 * then reads the log, a vector of dt values or the actor itself. A default step is 40 ms, or 0.04
 * s of frame time. A test that needs longer frames to count in full raises the frame cap first,
 * since the default cuts them to 0.04 s.
 */
#include "velvane/Director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "velvane/InvisibleActor.h"
#include "velvane/display/ActorSprite.h"
#include "velvane/display/AlertToast.h"
#include "VelvaneTestApp.h"

namespace velvane::test {
namespace {

class DirectorTest : public VelvaneTestApp {
protected:
    // An actor that logs its name on every update.
    std::shared_ptr<InvisibleActor> actor(const std::string& name, int priority = 0) {
        auto a = std::make_shared<InvisibleActor>();
        a->setPriority(priority);
        // The captured fixture owns the log and is destroyed only after TearDown has reset the
        // framework.
        a->setUpdateFunc([this, name](double) { log.push_back(name); });
        return a;
    }
    // An actor that records every dt it is updated with.
    std::shared_ptr<InvisibleActor> dtRecorder(std::vector<double>& dts) {
        auto a = std::make_shared<InvisibleActor>();
        // Holds the vector by reference, so a test must declare it in a scope that lasts until its
        // last step.
        a->setUpdateFunc([&dts](double dt) { dts.push_back(dt); });
        return a;
    }
};

TEST_F(DirectorTest, GlobalAccessorAndSingletonGuard) {
    EXPECT_EQ(&$d(), &Director::instance());
    try {
        Director direct;
        FAIL() << "constructed";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(),
                     "XDirectorのコンストラクタは直接、呼び出せません。 XDirector.instanceを使用してインスタンスを取得してください");
    }
}

TEST_F(DirectorTest, UpdatesByPriorityThenRegistrationOrder) {
    // Only priority 0 runs in registration order here, C0 before D0. Within 5 and within -1 the
    // later registration runs first: B5 before A5, G-1 before E-1.
    for (auto& a : {actor("A5", 5), actor("B5", 5), actor("C0"), actor("D0"), actor("E-1", -1), actor("F-2", -2),
                    actor("G-1", -1), actor("H9", 9)})
        director().addActor(a);
    step();
    EXPECT_EQ(log, (Log{"H9", "B5", "A5", "C0", "D0", "G-1", "E-1", "F-2"}));
    // Root first, the delayed-call runner second, then the rest of priority 0.
    auto zero = director().getWithPriority(0);
    ASSERT_EQ(zero.size(), 4u);
    EXPECT_EQ(zero[0].get(), static_cast<Actor*>(&root()));
    EXPECT_EQ(zero[1].get(), static_cast<Actor*>(&DelayedFunctionCaller::instance()));
    EXPECT_EQ(director().getWithPriority(5).size(), 2u);
}

TEST_F(DirectorTest, LifeRunsOutWithoutAnUpdateInTheExpiringPass) {
    Director::setMaxFrameGap(1);
    auto a = actor("a");
    a->setLife(0.5);
    director().addActor(a);
    // The age is checked after the frame's time is added. At 0.25 and 0.5 it does not exceed the
    // life of 0.5 and the actor is updated; at 0.75 it does and the actor is removed. The fourth
    // pass no longer reaches it, so the age stays there.
    step(4, 250);
    EXPECT_EQ(log, (Log{"a", "a"}));
    EXPECT_FALSE(director().hasActor(a.get()));
    EXPECT_DOUBLE_EQ(a->age(), 0.75);  // the expiring pass still ages it
}

TEST_F(DirectorTest, ExpiredDisplayActorLeavesItsParentUndisposed) {
    auto sprite = std::make_shared<ActorSprite>();
    sprite->addChild(std::make_shared<rt::Quad>(10, 10));
    sprite->setLife(0.04);
    // Joining a layer is enough to register the sprite; no addActor call is needed.
    director().topContainer()->addChild(sprite);
    EXPECT_TRUE(director().hasActor(sprite.get()));
    // After the first pass the age of 0.04 only equals the life; the second makes it 0.08 and
    // takes the sprite off its parent, with its own child still attached.
    step(2);
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_FALSE(director().hasActor(sprite.get()));
    EXPECT_FALSE(sprite->isDisposed());
    EXPECT_EQ(sprite->numChildren(), 1);
}

TEST_F(DirectorTest, SleepSkipsUpdatesUntilItHasRunOut) {
    auto a = actor("a");
    a->sleep(0.1);
    director().addActor(a);
    // The sleep time goes from 0.1 to 0.06, 0.02 and -0.02. The pass that takes it below zero
    // still skips the update, so the first update comes in the fourth.
    step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(a->sleepTime(), -0.02, 1e-12);
    step();
    EXPECT_EQ(log, (Log{"a"}));

    a->sleepForever();
    // Two seconds of frame time pass without an update; after wakeup the very next pass runs one.
    step(50);
    EXPECT_EQ(log.size(), 1u);
    a->wakeup();
    step();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DirectorTest, NextFunctionTakesOverAfterItsTimeUntilTheLifeEnds) {
    Director::setMaxFrameGap(1);
    auto a = std::make_shared<InvisibleActor>();
    std::vector<double> firstTimes, nextTimes;
    a->setUpdateFunc([&](double) { firstTimes.push_back(a->updateTime()); });
    a->setNextFunc(0.5, [&](double) { nextTimes.push_back(a->updateTime()); });
    a->setLife(1.0);
    director().addActor(a);
    // The switch comes in the third pass, when the time would exceed 0.5, and updateTime starts
    // again from zero. The age keeps counting through it: the fourth pass reaches 1.0, which is
    // still allowed, and the fifth reaches 1.25 and removes the actor.
    step(6, 250);
    EXPECT_EQ(firstTimes, (std::vector<double>{0.25, 0.5}));
    // updateTime already holds the frame's dt in the new function's first run.
    EXPECT_EQ(nextTimes, (std::vector<double>{0.25, 0.5}));
    EXPECT_FALSE(director().hasActor(a.get()));
    EXPECT_EQ(a->nextFunc(), nullptr);
}

TEST_F(DirectorTest, UnsetValuesNeverExpireSleepOrSwitch) {
    auto a = actor("a");
    // NaN marks an unset value. An ordered comparison with NaN is false, so a limit test such as
    // age > life cannot succeed.
    EXPECT_TRUE(std::isnan(a->life()));
    EXPECT_TRUE(std::isnan(a->sleepTime()));
    EXPECT_TRUE(std::isnan(a->nextTime()));
    director().addActor(a);
    step(10);
    EXPECT_EQ(log.size(), 10u);
    EXPECT_TRUE(std::isnan(a->life()));
    EXPECT_NEAR(a->age(), 0.4, 1e-12);
}

TEST_F(DirectorTest, ChangesDuringAPassTakeEffectInTheNext) {
    auto late = actor("late");
    auto removedAhead = actor("removedAhead");
    // Only a weak reference is kept, so the test can see when the Director lets go of the actor.
    std::weak_ptr<InvisibleActor> weakRemoved = removedAhead;
    auto first = std::make_shared<InvisibleActor>();
    first->setUpdateFunc([&](double) {
        log.push_back("first");
        // The counter already reads 1 inside the first pass, so the changes are made once, while
        // that pass is running.
        if (director().frame() == 1) {
            director().addActor(late);
            director().removeActor(weakRemoved.lock().get());
        }
    });
    director().addActor(first);
    director().addActor(removedAhead);
    removedAhead.reset();  // the Director held the only reference
    step();
    // The actor removed ahead of its turn still gets this pass's update and the added one does
    // not. The second pass shows the reverse.
    EXPECT_EQ(log, (Log{"first", "removedAhead"}));
    step();
    EXPECT_EQ(log, (Log{"first", "removedAhead", "first", "late"}));
    EXPECT_TRUE(weakRemoved.expired());
}

TEST_F(DirectorTest, RegistrationIsCountedAndLookedUpByCurrentPriority) {
    auto twice = actor("twice");
    director().addActor(twice);
    director().addActor(twice);
    step();
    EXPECT_EQ(log, (Log{"twice", "twice"}));
    // Two registrations mean two updates a pass, and one removal takes back just one of them.
    director().removeActor(twice.get());
    EXPECT_TRUE(director().hasActor(twice.get()));
    director().removeActor(twice.get());
    EXPECT_FALSE(director().hasActor(twice.get()));

    auto moved = actor("moved");
    director().addActor(moved);
    moved->setPriority(3);
    // The search looks under priority 3, but the actor was filed under 0, so nothing is removed.
    // Set the priority back before removing an actor whose priority has changed.
    director().removeActor(moved.get());
    moved->setPriority(0);
    EXPECT_TRUE(director().hasActor(moved.get()));

    // Removing null or an actor that was never registered does nothing and must not throw.
    director().removeActor(nullptr);
    director().removeActor(actor("never").get());
}

TEST_F(DirectorTest, FrameTimeIsCappedAndScaled) {
    std::vector<double> dts;
    director().addActor(dtRecorder(dts));
    // The four frames give 0.04 from the default cap, 1 from the raised cap, 0.25 uncapped, and
    // 0.5 as 0.25 times the factor 2.
    step(1, 5000);
    Director::setMaxFrameGap(1);
    step(1, 5000);
    step(1, 250);
    Director::setXFaster(2);
    step(1, 250);
    EXPECT_EQ(dts, (std::vector<double>{0.04, 1, 0.25, 0.5}));
}

TEST_F(DirectorTest, PauseDetachesAndResumeMeasuresFromTheResume) {
    // Under the default cap the 2.5 s pause would also come out as 0.04 and hide a wrong starting
    // point. With a cap of 1 it would show up as 1.
    Director::setMaxFrameGap(1);
    std::vector<double> dts;
    director().addActor(dtRecorder(dts));
    director().pauseAct();
    EXPECT_FALSE(director().isRunningUpdate());
    const int frameBefore = director().frame();
    step(5, 500);
    EXPECT_TRUE(dts.empty());
    EXPECT_EQ(director().frame(), frameBefore);
    director().resumeAct();
    director().resumeAct();  // attaching twice would run two passes a frame
    EXPECT_TRUE(director().isRunningUpdate());
    step(1, 40);
    EXPECT_EQ(dts, (std::vector<double>{0.04}));
}

TEST_F(DirectorTest, FollowsTheApplicationsDeactivationAndActivation) {
    Director::setMaxFrameGap(1);
    std::vector<double> dts;
    director().addActor(dtRecorder(dts));
    headless->app().deactivate();
    EXPECT_FALSE(director().isRunningUpdate());
    // These 1.5 s pass while the app is inactive and must not appear in the next dt, which is just
    // the 0.1 s since activation.
    step(3, 500);
    headless->app().activate();
    step(1, 100);
    headless->app().deactivate();
    step(1, 100);
    headless->app().activate();
    step(1, 100);
    EXPECT_EQ(dts, (std::vector<double>{0.1, 0.1}));
}

TEST_F(DirectorTest, FailingUpdateEndsThePassAndIsReported) {
    Director::setMaxFrameGap(1);
    bool fail = false;
    auto failing = std::make_shared<InvisibleActor>();
    failing->setLife(5);
    failing->setUpdateFunc([&](double) {
        if (fail) throw std::runtime_error("boom");
    });
    std::vector<double> dts;
    // The failing actor is registered first, so the recorder behind it misses the pass that
    // throws.
    director().addActor(failing);
    director().addActor(dtRecorder(dts));
    step(1, 40);
    fail = true;
    step(1, 40);
    // The failed pass leaves currentActor pointing at the culprit; a completed pass clears it to
    // null.
    EXPECT_EQ(director().currentActor(), failing.get());
    ASSERT_EQ(errors->size(), 1u);
    EXPECT_EQ((*errors)[0].message, "boom");
    EXPECT_EQ(dts, (std::vector<double>{0.04}));
    fail = false;
    step(1, 40);
    // Measured from the end of the last completed pass.
    EXPECT_EQ(dts, (std::vector<double>{0.04, 0.08}));
    EXPECT_EQ(director().currentActor(), nullptr);
}

TEST_F(DirectorTest, RemovingEveryActorStopsTheLoopsWork) {
    int calls = 0;
    director().delayFunc([&] { ++calls; }, 0);
    // The delayed-call runner is an actor too, so it goes with the rest and the pending call never
    // runs. Only the root stays registered.
    director().removeActorsWithoutDirectorSpite();
    auto zero = director().getWithPriority(0);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].get(), static_cast<Actor*>(&root()));
    step(3);
    EXPECT_EQ(calls, 0);
    director().removeAllActors();
    EXPECT_TRUE(director().getWithPriority(0).empty());
    // Nothing is checked after this; the pass just has to get through with no actors left.
    step();
}

TEST_F(DirectorTest, SleepAndWakeByPriority) {
    auto a = actor("a", 2), b = actor("b", 2), c = actor("c", 1);
    for (auto& x : {a, b, c}) director().addActor(x);
    director().sleepWithPriority(2, 10);
    // The sleep is set to 10 s, so only c runs until the wakeup cuts it short.
    step();
    EXPECT_EQ(log, (Log{"c"}));
    director().wakeupWithPriority(2);
    step();
    EXPECT_EQ(log, (Log{"c", "b", "a", "c"}));
}

TEST_F(DirectorTest, ToastIsReplacedAndLivesForItsFrameTime) {
    director().alert("one", 2);
    auto first = root().getChildByName(Director::NAME_TOAST);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y(), 400);
    director().alert("two", 2, 300);
    auto second = root().getChildByName(Director::NAME_TOAST);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->y(), 300);
    // Above every layer.
    EXPECT_EQ(root().getChildIndex(second.get()), root().numChildren() - 1);

    Director::setMaxFrameGap(1);
    step(1, 500);
    director().pauseAct();
    // The ten paused frames last 5 s, far more than the toast's 2 s, yet the toast survives them
    // because no frame time passes.
    step(10, 500);
    director().resumeAct();
    step(3, 500);
    EXPECT_NE(second->parent(), nullptr);  // 1.5 s of frame time so far
    step(2, 500);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_FALSE(second->isDisposed());
}

TEST_F(DirectorTest, FullStageFadesOnTheSystemTopLayer) {
    auto layer = director().systemTopContainer(velvane_internal);
    int outDone = 0, inDone = 0;
    // With no earlier fade-out there is nothing to fade in, so the call is ignored and its
    // callback never runs, even after 0.4 s.
    director().fadeIn(0.2, [&] { ++inDone; });
    step(10);
    EXPECT_EQ(inDone, 0);

    director().fadeOut(0.2, 0xFFFFFF, [&] { ++outDone; });
    ASSERT_EQ(layer->numChildren(), 1);
    auto rect = layer->getChildAt(0);
    EXPECT_EQ(rect->width(), 320);
    EXPECT_EQ(rect->height(), 480);
    EXPECT_EQ(rect->alpha(), 0);
    // Six frames make 0.24 s, enough for the 0.2 s fade. The rectangle then stays at full alpha
    // and keeps the stage covered until a fadeIn removes it.
    step(6);
    EXPECT_EQ(outDone, 1);
    EXPECT_EQ(rect->alpha(), 1);
    EXPECT_EQ(layer->numChildren(), 1);

    director().fadeIn(0.2, [&] { ++inDone; });
    step(6);
    EXPECT_EQ(inDone, 1);
    EXPECT_EQ(layer->numChildren(), 0);
    // The rectangle is gone by now, so this call is ignored like the first one.
    director().fadeIn(0.2, [&] { ++inDone; });
    step(6);
    EXPECT_EQ(inDone, 1);
}

}  // namespace
}  // namespace velvane::test
