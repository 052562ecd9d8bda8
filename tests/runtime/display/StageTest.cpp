/*
 * Exercises the stage as the source of touch and frame events. A touch is hit tested once, when it
 * begins; its later phases go to the object found then, and each event bubbles from there up to
 * the stage. The stage keeps this state by touch id until the end or a cancel, including who has
 * claimed the touch. advanceTime() sends the frame events and also moves the clock by which double
 * taps are judged. Most tests share a fixture that logs each listener call.
 */
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/Number.h"
#include "runtime/display/Quad.h"

namespace rt {
namespace {

// One call of one listener. Object is who was listening, target is who was touched, and the two
// differ once the event has bubbled.
struct Routed {
    std::string object;
    TouchPhase phase;
    std::string target;
};

// A stage with two overlapping quads in a layer: "low" (0,0 100x100) under "high" (50,50 100x100).
struct Fixture {
    // The listeners keep references to the fixture and its objects, so a Fixture must stay in
    // place while its stage sends events.
    Stage stage{320, 480};
    SpritePtr layer = std::make_shared<Sprite>();
    QuadPtr low = std::make_shared<Quad>(100, 100);
    QuadPtr high = std::make_shared<Quad>(100, 100);
    std::vector<Routed> log;

    Fixture() {
        layer->setName("layer");
        low->setName("low");
        high->setName("high");
        high->setPosition(50, 50);
        stage.addChild(layer);
        layer->addChild(low);
        layer->addChild(high);
        stage.setName("stage");
        // The casts give the list a single element type; without them the loop could not deduce
        // one from the mixed pointers.
        for (DisplayObject* o : {static_cast<DisplayObject*>(&stage), static_cast<DisplayObject*>(layer.get()),
                                 static_cast<DisplayObject*>(low.get()), static_cast<DisplayObject*>(high.get())}) {
            watch(*o);
        }
    }
    void watch(DisplayObject& o) {
        o.addEventListener(Event::TOUCH, [this, &o](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            // The touch that caused the event comes first. Other active touches may follow it, as
            // a later test shows.
            const Touch& t = te.touches().front();
            log.push_back({o.name(), t.phase, t.target ? t.target->name() : "-"});
        });
    }
    // The object each phase reached first.
    std::vector<std::string> targets() const {
        std::vector<std::string> out;
        for (const auto& r : log) {
            // Bubbled copies have an object other than the target. Skipping them leaves one entry
            // per event.
            if (r.object == r.target) out.push_back(r.target + ":" + touchPhaseName(r.phase));
        }
        return out;
    }
};

TEST(StageTest, TheTopmostTouchableVisibleObjectIsHit) {
    struct Case {
        const char* setup;
        double x, y;
        const char* expected;
    };
    // (75, 75) lies in both quads, (25, 25) only in "low", and (300, 400) in neither, which leaves
    // the stage itself. Hiding or disabling the layer takes its children out as well. With the
    // clip, (130, 130) is inside "high" but past 120, so it falls through to the stage.
    const Case cases[] = {
        {"", 75, 75, "high"},
        {"", 25, 25, "low"},
        {"", 300, 400, "stage"},
        {"high invisible", 75, 75, "low"},
        {"high untouchable", 75, 75, "low"},
        {"layer untouchable", 75, 75, "stage"},
        {"layer invisible", 25, 25, "stage"},
        {"high alpha 0", 75, 75, "high"},
        // The layer shows only (0, 0, 120, 120): the part of "high" outside it takes no touch.
        {"layer clipped", 110, 110, "high"},
        {"layer clipped", 130, 130, "stage"},
        {"layer clipped", 75, 130, "stage"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that a flag or clip set by one case cannot affect the next.
        Fixture f;
        const std::string setup = c.setup;
        if (setup == "high invisible") f.high->setVisible(false);
        if (setup == "high untouchable") f.high->setTouchable(false);
        if (setup == "layer untouchable") f.layer->setTouchable(false);
        if (setup == "layer invisible") f.layer->setVisible(false);
        if (setup == "high alpha 0") f.high->setAlpha(0);
        if (setup == "layer clipped") f.layer->setClipRect(Rectangle{0, 0, 120, 120});
        f.stage.touchBegan(1, c.x, c.y);
        ASSERT_FALSE(f.log.empty()) << setup;
        // The first entry is enough, since the target stays the same while the event bubbles.
        EXPECT_EQ(f.log.front().target, c.expected) << setup;
    }
}

TEST(StageTest, TouchEventsBubbleFromTheTargetThroughItsAncestors) {
    Fixture f;
    f.stage.touchBegan(1, 75, 75);
    ASSERT_EQ(f.log.size(), 3u);
    EXPECT_EQ(f.log[0].object, "high");
    EXPECT_EQ(f.log[1].object, "layer");
    EXPECT_EQ(f.log[2].object, "stage");
    for (const auto& r : f.log) EXPECT_EQ(r.target, "high");

    f.log.clear();
    // Added after the fixture's logger on the same object, so the layer is still logged and only
    // the stage misses the end.
    f.layer->addEventListener(Event::TOUCH, [](Event& e) { e.stopPropagation(); });
    f.stage.touchEnded(1, 75, 75);
    ASSERT_EQ(f.log.size(), 2u);
    EXPECT_EQ(f.log[1].object, "layer");
}

TEST(StageTest, MovesAndTheEndGoToTheObjectHitWhenTheTouchBegan) {
    Fixture f;
    // Lands on "low" alone. The later points are over "high", over the empty stage and over both
    // quads, yet none of them changes the target.
    f.stage.touchBegan(7, 25, 25);
    f.stage.touchMoved(7, 75, 75);  // over "high" now
    f.stage.touchMoved(7, 300, 300);
    f.stage.touchEnded(7, 80, 80);
    EXPECT_EQ(f.targets(), (std::vector<std::string>{"low:began", "low:moved", "low:moved", "low:ended"}));
    EXPECT_EQ(f.stage.numActiveTouches(), 0);

    // Phases without a began touch are ignored.
    f.log.clear();
    // Touch 7 has ended, so its id means nothing to the stage until it begins again.
    f.stage.touchMoved(7, 1, 1);
    f.stage.touchEnded(7, 1, 1);
    EXPECT_TRUE(f.log.empty());
}

TEST(StageTest, TouchesCarryStagePointsAndMatchDescendantsOfTheListener) {
    Fixture f;
    f.layer->setPosition(10, 20);
    std::vector<Point> local;
    // Checked against nullptr only, because the event it was taken from is over by then.
    const Touch* endedOnLayer = nullptr;
    bool movedMatches = true;
    f.layer->addEventListener(Event::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // The touch is on "high", but asking for the layer finds it too, because the layer
        // contains the target. Asking for "low", a sibling, finds nothing.
        const Touch* t = te.getTouch(f.layer.get());
        ASSERT_NE(t, nullptr);
        local.push_back(t->getLocation(f.high.get()));
        if (t->phase == TouchPhase::MOVED) {
            // The touch's phase is now MOVED, so filtering by BEGAN must come back empty. The
            // previous position is the one from the phase before.
            movedMatches = te.getTouch(f.layer.get(), TouchPhase::BEGAN) == nullptr &&
                           t->previousGlobalX == 100 && t->globalX == 110;
        }
        endedOnLayer = te.getTouch(f.layer.get(), TouchPhase::ENDED);
        EXPECT_EQ(te.getTouch(f.low.get()), nullptr);
    });
    f.stage.touchBegan(1, 100, 100);
    f.stage.touchMoved(1, 110, 100);
    f.stage.touchEnded(1, 110, 100);
    ASSERT_EQ(local.size(), 3u);
    EXPECT_EQ(local[0], (Point{40, 30}));  // 100 - 10 - 50, 100 - 20 - 50
    // 110 - 10 - 50 for x, with y unchanged. The point is taken into the quad's own space through
    // both positions.
    EXPECT_EQ(local[2], (Point{50, 30}));
    EXPECT_TRUE(movedMatches);
    EXPECT_NE(endedOnLayer, nullptr);
}

TEST(StageTest, ATargetRemovedMidTouchStillGetsTheEndWhileItLives) {
    Fixture f;
    f.stage.touchBegan(1, 75, 75);
    // The fixture still holds a pointer to the quad, so it leaves the tree but stays alive.
    f.high->removeFromParent();
    f.log.clear();
    f.stage.touchEnded(1, 75, 75);
    // Delivered to the detached object only: it has no ancestors any more.
    EXPECT_EQ(f.targets(), std::vector<std::string>{"high:ended"});
    ASSERT_EQ(f.log.size(), 1u);

    // Once it is gone, the rest of its touch goes nowhere.
    f.stage.touchBegan(2, 25, 25);
    f.low->removeFromParent();
    // With the parent's reference already gone, this drops the last one and destroys the quad in
    // the middle of its touch.
    f.low.reset();
    f.log.clear();
    f.stage.touchMoved(2, 30, 30);
    f.stage.touchEnded(2, 30, 30);
    EXPECT_TRUE(f.log.empty());
    // The touch is still counted until its end, even with nobody left to receive it.
    EXPECT_EQ(f.stage.numActiveTouches(), 0);
}

TEST(StageTest, TheFirstClaimOnATouchHoldsUntilItsEndHasBeenDispatched) {
    Fixture f;
    std::vector<std::string> seenAtEnd;
    f.high->addEventListener(Event::TOUCH, [&](Event& e) {
        const Touch& t = static_cast<TouchEvent&>(e).touches().front();
        // Asks for the holder from inside the dispatch, the one moment that shows whether the
        // claim outlasts the ended event.
        DisplayObject* holder = f.stage.touchClaimant(t.id);
        if (t.phase == TouchPhase::ENDED) seenAtEnd.push_back(holder ? holder->name() : "-");
    });
    EXPECT_FALSE(f.stage.claimTouch(1, f.layer.get()));  // no such touch yet
    f.stage.touchBegan(1, 75, 75);
    f.stage.touchBegan(2, 25, 25);
    EXPECT_EQ(f.stage.touchClaimant(1), nullptr);
    // The first to claim gets the touch. Claiming again as the holder succeeds, while another
    // object is refused. Touch 2 stays unclaimed, since claims are kept per id.
    EXPECT_TRUE(f.stage.claimTouch(1, f.layer.get()));
    EXPECT_TRUE(f.stage.claimTouch(1, f.layer.get()));
    EXPECT_FALSE(f.stage.claimTouch(1, f.high.get()));
    EXPECT_EQ(f.stage.touchClaimant(1), f.layer.get());
    EXPECT_EQ(f.stage.touchClaimant(2), nullptr);
    f.stage.touchEnded(1, 75, 75);
    EXPECT_EQ(seenAtEnd, (std::vector<std::string>{"layer"}));
    // The claim is released once the end has been delivered, although the listener above could
    // still see it.
    EXPECT_EQ(f.stage.touchClaimant(1), nullptr);
    // A new touch with the same id starts unclaimed.
    f.stage.touchBegan(1, 75, 75);
    f.stage.touchEnded(1, 75, 75);
    EXPECT_EQ(seenAtEnd, (std::vector<std::string>{"layer", "-"}));
}

TEST(StageTest, ForgottenTargetsAndCancelledTouchesReceiveNothingMore) {
    Fixture f;
    f.stage.touchBegan(1, 75, 75);
    f.stage.touchBegan(2, 25, 25);
    EXPECT_EQ(f.stage.numActiveTouches(), 2);
    // Works on a whole subtree: naming the layer covers touches on both quads inside it.
    f.stage.forgetTouchTarget(f.layer.get());  // both targets are inside the layer
    f.log.clear();
    f.stage.touchEnded(1, 75, 75);
    // The point is over "high", but a move does not look for a new target.
    f.stage.touchMoved(2, 75, 75);
    EXPECT_TRUE(f.log.empty());
    f.stage.cancelTouches();
    EXPECT_EQ(f.stage.numActiveTouches(), 0);
}

TEST(StageTest, OtherTouchesRideAlongAsStationaryAndTapsCount) {
    Fixture f;
    std::vector<std::vector<TouchPhase>> phases;
    std::vector<int> taps;
    // Only events that reach "high" are recorded. Touch 1 begins on "low", so it shows up here
    // first as the stationary companion of touch 2.
    f.high->addEventListener(Event::TOUCH, [&](Event& e) {
        std::vector<TouchPhase> p;
        for (const Touch& t : static_cast<TouchEvent&>(e).touches()) p.push_back(t.phase);
        phases.push_back(p);
        taps.push_back(static_cast<TouchEvent&>(e).touches().front().tapCount);
    });
    f.stage.touchBegan(1, 25, 25);
    f.stage.touchBegan(2, 75, 75);
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_EQ(phases[0], (std::vector<TouchPhase>{TouchPhase::BEGAN, TouchPhase::STATIONARY}));
    f.stage.touchEnded(2, 75, 75);
    f.stage.touchEnded(1, 25, 25);

    // A second tap soon after and nearby counts as a double tap; one after a pause does not.
    taps.clear();
    // Lets enough time pass that the taps above no longer count towards a double tap.
    f.stage.advanceTime(1.0);
    f.stage.touchBegan(3, 80, 80);
    f.stage.touchEnded(3, 80, 80);
    f.stage.advanceTime(0.1);
    // 0.1 s later and 2 units away. The count of 2 is carried by both the began and the ended
    // event, hence two entries per tap.
    f.stage.touchBegan(3, 82, 80);
    f.stage.touchEnded(3, 82, 80);
    EXPECT_EQ(taps, (std::vector<int>{1, 1, 2, 2}));
}

TEST(StageTest, EnterFrameReachesTheListenersOfASnapshotOfTheTree) {
    Stage stage(320, 480);
    auto a = stage.add(std::make_shared<Sprite>());
    auto b = a->add(std::make_shared<Quad>(1, 1));
    auto c = stage.add(std::make_shared<Quad>(1, 1));
    std::vector<std::string> calls;
    // Its listener is in place before it joins the stage, so its silence in the first frame can
    // only come from not having been part of that frame.
    auto late = std::make_shared<Quad>(1, 1);
    late->addEventListener(Event::ENTER_FRAME, [&](Event&) { calls.push_back("late"); });
    a->addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        // Runs before b and c have had their turn, so the changes below happen in the middle of
        // the frame's round. Being in the snapshot is not enough: c was in it but has left the
        // stage, and is skipped.
        calls.push_back("a " + numberToString(static_cast<EnterFrameEvent&>(e).passedTime()));
        stage.addChild(late);  // joins from the next frame
        c->removeFromParent();  // off the stage before its turn
    });
    b->addEventListener(Event::ENTER_FRAME, [&](Event&) { calls.push_back("b"); });
    c->addEventListener(Event::ENTER_FRAME, [&](Event&) { calls.push_back("c"); });
    stage.advanceTime(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a 0.5", "b"}));
    calls.clear();
    // The listener on a makes both changes again. Adding a child that is already there must not
    // get it called twice, and removing c, which has no parent by now, does nothing.
    stage.advanceTime(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"a 0.25", "b", "late"}));
}

TEST(StageTest, BoundsCoverTheStageArea) {
    Stage stage(320, 480);
    // The stage is empty, so the area comes from its size and not from its children. Its own space
    // and nullptr give the same answer.
    EXPECT_EQ(stage.getBounds(nullptr), (Rectangle{0, 0, 320, 480}));
    EXPECT_EQ(stage.width(), 320);
    stage.setStageSize(480, 320);
    EXPECT_EQ(stage.stageWidth(), 480);
    EXPECT_EQ(stage.getBounds(&stage), (Rectangle{0, 0, 480, 320}));
    EXPECT_EQ(stage.toString(), "[object Stage]");
}

}  // namespace
}  // namespace rt
