/*
 * Runs chains made with TweenBuilder on a headless app and checks the values their targets reach
 * after a given number of frames. A chain starts with build, takes its properties, is extended by
 * waitCompleteAndNext or waitTimeAndNext, and is set going by play. The tweens are run by the
 * app's juggler, which the tests query for what is still active or use to cancel a tween.
 */
#include "velvane/animation/TweenBuilder.h"

#include <gtest/gtest.h>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "../VelvaneTestApp.h"

namespace velvane::test {
namespace {

// A sixteenth of a second is exact in binary, so frame times add up without rounding: four frames
// are exactly 0.25 s.
constexpr double MS = 62.5;

class TweenBuilderTest : public VelvaneTestApp {
protected:
    void SetUp() override {
        VelvaneTestApp::SetUp();
        // Without this the default cap would cut each 62.5 ms frame to 40 ms of frame time and the
        // counts below would be wrong.
        Director::setMaxFrameGap(1);
        target = std::make_shared<rt::Quad>(10, 10);
        other = std::make_shared<rt::Quad>(10, 10);
        director().topContainer()->addChild(target);
    }
    void frames(int n) { step(n, MS); }
    rt::Juggler& juggler() { return headless->app().juggler(); }
    std::shared_ptr<rt::Quad> target, other;
};

TEST_F(TweenBuilderTest, RefusesDirectConstruction) {
    try {
        TweenBuilder builder;
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "buildメソッドで作成してよ");
    }
}

TEST_F(TweenBuilderTest, WaitCompleteChainsOneAfterTheOther) {
    TweenBuilder::build(0.25, target).scaleTo(2).waitCompleteAndNext(0.15, target).scaleTo(1).play();
    // Two of the four frames that make up 0.25 s, so the scale is halfway from 1 to 2.
    frames(2);
    EXPECT_DOUBLE_EQ(target->scaleX(), 1.5);
    frames(2);
    EXPECT_DOUBLE_EQ(target->scaleX(), 2);
    EXPECT_DOUBLE_EQ(target->scaleY(), 2);
    // The second tween lasts 0.15 s, which needs three frames (0.1875 s). Afterwards the juggler
    // must be empty.
    frames(3);
    EXPECT_DOUBLE_EQ(target->scaleX(), 1);
    EXPECT_EQ(juggler().numObjects(), 0);
}

TEST_F(TweenBuilderTest, WaitTimeCountsFrameTimeFromTheBuilding) {
    target->setAlpha(0);
    int done = 0;
    auto builder = TweenBuilder::build(0.4, target);
    builder.fadeTo(1).waitTimeAndNext(3.8, 0.8, target).fadeTo(0).onComplete([&] { ++done; });
    frames(8);  // play comes half a second after the building
    builder.play();
    // These seven frames, 0.4375 s, complete the 0.4 s fade-in.
    frames(7);
    EXPECT_DOUBLE_EQ(target->alpha(), 1);
    // Had the wait been counted from play, it would end at 4.3 s, in the 69th frame instead of the
    // 61st.
    frames(46);  // 61 passes: 3.8125 s of frame time, the fade-out is added
    EXPECT_DOUBLE_EQ(target->alpha(), 1);
    // Twelve frames are 0.75 s of the 0.8 s fade-out; the thirteenth passes the end.
    frames(12);
    EXPECT_EQ(done, 0);
    EXPECT_GT(target->alpha(), 0);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(target->alpha(), 0);
}

TEST_F(TweenBuilderTest, PropertiesOfOneTweenAnimateTogether) {
    TweenBuilder::build(0.5, target).moveTo(0, 3).animate("scaleY", 0.9).play();
    frames(8);
    EXPECT_DOUBLE_EQ(target->y(), 3);
    EXPECT_DOUBLE_EQ(target->scaleY(), 0.9);
}

TEST_F(TweenBuilderTest, NextWithoutTargetReusesTheLastExplicitTarget) {
    director().topContainer()->addChild(other);
    TweenBuilder::build(0.125, target)
        .moveTo(5, 0)
        .waitCompleteAndNext(0.125, other)
        .moveTo(7, 0)
        .waitCompleteAndNext(0.125)
        .moveTo(9, 0)
        .play();
    // The third step names no target and goes on with the second one's, so other ends at 9 and
    // target stays at 5. Three steps of two frames each fit into the eight.
    frames(8);
    EXPECT_DOUBLE_EQ(target->x(), 5);
    EXPECT_DOUBLE_EQ(other->x(), 9);
}

TEST_F(TweenBuilderTest, CompletionStartsTheSuccessorBeforeTheCallbackAndOnlyTheLastCallbackRuns) {
    std::vector<std::string> calls;
    bool successorRunning = false;
    TweenBuilder::build(0.125, target)
        .fadeTo(0.5)
        .onComplete([&] { calls.push_back("replaced"); })
        .onComplete([&] {
            calls.push_back("first");
            // Looked up inside the callback, because only there can the order be seen: the
            // successor is already in the juggler.
            successorRunning = juggler().containsTweens(other.get());
        })
        .waitCompleteAndNext(0.125, other)
        .fadeTo(0)
        .onComplete([&] { calls.push_back("second"); })
        .play();
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // A second onComplete on the same tween replaces the first, so "replaced" is never logged.
    EXPECT_TRUE(successorRunning);
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenBuilderTest, CancellingThePlayedTweenStopsTheChain) {
    int done = 0;
    auto first = TweenBuilder::build(0.25, target)
                     .scaleTo(2)
                     .onComplete([&] { ++done; })
                     .waitCompleteAndNext(0.25, target)
                     .scaleTo(3)
                     .play();
    frames(2);
    // play returns the first tween of the chain. Once it is removed it never completes, so neither
    // its callback nor its successor runs and the scale stays at the halfway value.
    juggler().remove(first.get());
    frames(10);
    EXPECT_EQ(done, 0);
    EXPECT_DOUBLE_EQ(target->scaleX(), 1.5);
}

TEST_F(TweenBuilderTest, ColorToFollowsTheRealClockChannelByChannel) {
    target->setColor(0xFF0000);
    TweenBuilder::build(1, target).colorTo(0xFFFF00).play();
    step(1, 250);
    // Red and blue are the same in both colours, so only green moves: a quarter of 255 is 63.75,
    // stored as 63 or 0x3F.
    EXPECT_EQ(target->color(), 0xFF3F00u);  // 63.75 truncated
    step(4, 250);
    EXPECT_EQ(target->color(), 0xFFFF00u);

    TweenBuilder::build(1, target, "easeIn").colorTo(0xFF0000).play();
    step(1, 500);
    // Half of 255 is 127.5, truncated to 0x7F.
    EXPECT_EQ(target->color(), 0xFF7F00u);  // linear whatever the easing
    step(3, 500);
    EXPECT_EQ(target->color(), 0xFF0000u);
}

TEST_F(TweenBuilderTest, ColorToRefusesAnythingButAQuadAndIsImmediateOverNoTime) {
    auto sprite = std::make_shared<rt::Sprite>();
    try {
        // The exception comes from colorTo itself, before any play.
        TweenBuilder::build(1, sprite).colorTo(0xFFFFFF);
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "colorToはQuadのサブクラスのみに対応しています");
    }
    target->setColor(0x000000);
    // With a duration of 0 the colour is set at once, without play or a frame.
    TweenBuilder::build(0, target).colorTo(0x123456);
    EXPECT_EQ(target->color(), 0x123456u);
}

}  // namespace
}  // namespace velvane::test
