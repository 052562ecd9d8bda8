/*
 * Builds clips from a bundle of two animations and checks them in a headless app: poses are read
 * from the layer images after gotoFrame, playback by stepping the app's frames. A clip advances
 * while it is both playing and on the stage, so the playback cases need addChild as well as play,
 * in either order. The clips draw from the bundle they came from, and the last test disposes it
 * under a live clip.
 */
#include "runtime/anim/VectorAnimClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AnimArchiveFixture.h"
#include "runtime/anim/VectorAnimBundle.h"
#include "runtime/base/Error.h"
#include "runtime/display/Event.h"
#include "support/HeadlessApp.h"

namespace {

// One frame at 12 frames per second, about 83.33 ms, so a step of this length moves "slide" on by
// one frame.
constexpr double TWELFTH_MS = 1000.0 / 12.0;

class VectorAnimClipTest : public ::testing::Test {
protected:
    VectorAnimClipTest()
        : bundle(std::make_shared<rt::VectorAnimBundle>(
              rt::VectorAnimArchive::decode(animtest::twoAnimationArchive(), "two.zip"))) {}

    // Declared before bundle, so the app is up before the archive is decoded and is torn down
    // after the fixture's reference to the bundle is gone.
    rt::test::HeadlessApp h;
    rt::VectorAnimBundlePtr bundle;
};

TEST_F(VectorAnimClipTest, PosesEachLayerFromItsKeysFrameByFrame) {
    auto clip = bundle->createClip("slide");
    ASSERT_EQ(clip->numLayers(), 2);
    // Fetched once: gotoFrame poses the same image objects again, so the loop can go on reading
    // them.
    const auto& red = clip->layerImage(0);
    const auto& blue = clip->layerImage(1);
    EXPECT_EQ(red->pivotX(), 4);
    EXPECT_EQ(red->pivotY(), 6);
    struct Row {
        int frame;
        double redX;
        bool blueVisible;
        double blueAlpha;
    };
    // Red moves linearly; blue appears at its first key and holds it, as that key does not tween.
    const Row rows[] = {{0, 4, false, 1}, {1, 12, false, 1}, {2, 20, true, 1}, {3, 28, true, 1}, {4, 36, true, 0.5}};
    // Red goes from 4 to 36 in four frames, 8 a frame, so frame 3 is 4 + 3 * 8 = 28. Blue's alpha
    // is still 1 at frame 3 and jumps to 0.5 at frame 4; a tweening key would give 0.75 in
    // between.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.frame);
        clip->gotoFrame(r.frame);
        EXPECT_DOUBLE_EQ(red->x(), r.redX);
        EXPECT_DOUBLE_EQ(red->y(), 20);
        EXPECT_EQ(blue->visible(), r.blueVisible);
        if (r.blueVisible) {
            EXPECT_DOUBLE_EQ(blue->alpha(), r.blueAlpha);
        }
    }
}

TEST_F(VectorAnimClipTest, ItsBoundsAreTheAnimationsBoxWhateverThePose) {
    auto clip = bundle->createClip("slide");
    clip->setScale(0.5);
    h.stage().addChild(clip);
    for (int f = 0; f < clip->numFrames(); ++f) {
        clip->gotoFrame(f);
        // The box is 40 wide and the scale of 0.5 makes it 20. Red moves from 4 to 36 meanwhile,
        // so bounds taken from the parts would change with the frame.
        EXPECT_DOUBLE_EQ(clip->width(), 20);
        EXPECT_DOUBLE_EQ(clip->height(), 10);
    }
    EXPECT_EQ(clip->clipWidth(), 40);
}

TEST_F(VectorAnimClipTest, RunsOnTheSharedClockOnlyWhileOnTheStageAndPlaying) {
    auto clip = bundle->createClip("slide");
    EXPECT_FALSE(clip->isPlaying());
    clip->play();
    h.stepFrame(TWELFTH_MS);
    EXPECT_EQ(clip->currentFrame(), 0) << "off the stage";

    // The play() made off the stage still holds, so adding the clip is enough to start it.
    h.stage().addChild(clip);
    h.stepFrame(TWELFTH_MS);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->pause();
    h.stepFrame(TWELFTH_MS);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->play();
    h.stepFrame(TWELFTH_MS);
    EXPECT_EQ(clip->currentFrame(), 2);

    clip->removeFromParent();
    h.stepFrame(TWELFTH_MS);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(h.app().juggler().contains(clip.get()));
    // stop goes back to frame 0, where pause keeps the frame it is on.
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST_F(VectorAnimClipTest, LoopsWithACompleteEventPerPassOrStopsOnTheLastFrame) {
    auto clip = bundle->createClip("slide", 10);
    int completes = 0;
    clip->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completes; });
    h.stage().addChild(clip);
    clip->play();
    h.stepFrame(1200);  // 12 frames of 5: two passes and two frames in
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(clip->currentFrame(), 2);

    // From frame 2 two more frames reach the last one, 4. The rest of the 1000 ms is dropped, and
    // arriving at the end sends one more complete: 2 + 1 = 3.
    clip->setLoop(false);
    h.stepFrame(1000);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(VectorAnimClipTest, FrameRateComesFromTheAnimationUnlessGivenAndMustBePositive) {
    EXPECT_EQ(bundle->createClip("slide")->fps(), 12);
    EXPECT_EQ(bundle->createClip("still")->fps(), 24);
    EXPECT_FALSE(bundle->createClip("still")->loop());
    auto clip = bundle->createClip("slide", 24);
    EXPECT_EQ(clip->fps(), 24);
    clip->gotoFrame(3);
    // The frame is kept, not the time: frame 3 at 24 fps stands at 0.125 s, which at 12 fps would
    // be frame 1.
    clip->setFps(12);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_THROW(clip->setFps(0), rt::ArgumentError);
    EXPECT_THROW(bundle->createClip("missing"), rt::ArgumentError);
}

TEST_F(VectorAnimClipTest, DrawsItsPartsTintedAndNothingOnceTheBundleIsDisposed) {
    auto clip = bundle->createClip("slide");
    clip->setPosition(100, 100);
    clip->setScale(2);
    h.stage().addChild(clip);
    h.app().stage().setColor(0x000000);
    // The red part's pivot (4, 6) stands at (4, 20): it covers x 0..8, y 14..20 of the box.
    const auto at = [&] { return h.pixel(static_cast<int>(100 + 4 * 2), static_cast<int>(100 + 17 * 2)); };
    // The point (4, 17) of the box lies inside red; with the clip at (100, 100) and a scale of 2
    // it is pixel (108, 134).
    EXPECT_EQ(at(), 0xFF0000u);
    clip->setColor(0x00FF00);
    EXPECT_EQ(at(), 0x000000u) << "red times green is black";
    for (int i = 0; i < clip->numLayers(); ++i) EXPECT_EQ(clip->layerImage(i)->color(), 0x00FF00u);
    // Back to white first, so that the black pixel below comes from the disposed bundle and not
    // from the green tint.
    clip->setColor(0xFFFFFF);
    bundle->dispose();
    EXPECT_TRUE(bundle->getAnimation("slide")->isDisposed());
    EXPECT_EQ(at(), 0x000000u);
}

}  // namespace
