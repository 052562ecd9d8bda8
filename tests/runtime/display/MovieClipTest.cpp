/*
 * Drives a MovieClip by hand with advanceTime() and checks frame, texture, time and completion
 * events after each step. The clip has no clock of its own here, so elapsed time is exactly the
 * sum of the steps. Looping decides what happens at the end: a looping clip carries the remainder
 * into the next round, another stops on its last frame.
 */
#include "runtime/display/MovieClip.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"

namespace rt {
namespace {

// Each frame is a texture object of its own, so comparing pointers is enough to tell which one is
// showing.
std::vector<TexturePtr> frames(int n) {
    std::vector<TexturePtr> out;
    for (int i = 0; i < n; ++i) out.push_back(Texture::fromColor(4, 4, 0xFF000000u | static_cast<uint32_t>(i)));
    return out;
}

// Three frames at 4 fps: 0.25 s each, 0.75 s in all. Steps are exact binary fractions.
struct Fixture {
    // Must stay above the clip, which is built from it: members are initialised in the order they
    // are declared.
    std::vector<TexturePtr> textures = frames(3);
    MovieClip clip{textures, 4};
    int completes = 0;
    void countCompletes() {
        clip.addEventListener(Event::COMPLETE, [this](Event&) { ++completes; });
    }
};

TEST(MovieClipTest, FramesFollowTheClockAndCompleteComesOnceWhenTheLastFrameHasRun) {
    Fixture f;
    f.clip.setLoop(false);
    f.countCompletes();
    struct Step {
        double seconds;
        int frame;
        int completes;
    };
    // The running totals are 0.125, 0.375, 0.625, 0.75 and 1.25. Completion comes at exactly 0.75,
    // and the last step adds neither a frame nor a second event.
    const Step steps[] = {{0.125, 0, 0}, {0.25, 1, 0}, {0.25, 2, 0}, {0.125, 2, 1}, {0.5, 2, 1}};
    double time = 0;
    for (const Step& s : steps) {
        f.clip.advanceTime(s.seconds);
        time += s.seconds;
        EXPECT_EQ(f.clip.currentFrame(), s.frame) << time;
        EXPECT_EQ(f.clip.texture(), f.textures[s.frame]) << time;
        EXPECT_EQ(f.completes, s.completes) << time;
    }
    EXPECT_TRUE(f.clip.isComplete());
    EXPECT_FALSE(f.clip.isPlaying());
    // Time stops at the total length; the 0.5 s beyond it is dropped.
    EXPECT_DOUBLE_EQ(f.clip.currentTime(), 0.75);
}

TEST(MovieClipTest, ALoopingClipWrapsAroundAndTellsEachEndToItsListeners) {
    Fixture quiet;
    // 1.125 less one round of 0.75 leaves 0.375, which falls in frame 1 (0.25 to 0.5).
    quiet.clip.advanceTime(1.125);  // 0.375 into the second round
    EXPECT_EQ(quiet.clip.currentFrame(), 1);
    EXPECT_TRUE(quiet.clip.isPlaying());

    Fixture told;
    told.countCompletes();
    told.clip.advanceTime(0.875);
    EXPECT_EQ(told.completes, 1);
    EXPECT_EQ(told.clip.currentFrame(), 0);
    EXPECT_DOUBLE_EQ(told.clip.currentTime(), 0.125);
    // Each of the 1000 rounds is reported, on top of the one before, which makes 1001. A step made
    // of whole rounds leaves the position at 0.125.
    told.clip.advanceTime(0.75 * 1000);  // many rounds in one step
    EXPECT_EQ(told.completes, 1001);
    EXPECT_FALSE(told.clip.isComplete());
}

TEST(MovieClipTest, PlayPauseStopAndTheCurrentFrameSetter) {
    Fixture f;
    f.clip.setCurrentFrame(2);
    EXPECT_DOUBLE_EQ(f.clip.currentTime(), 0.5);
    EXPECT_EQ(f.clip.texture(), f.textures[2]);
    f.clip.pause();
    // Time that passes during a pause is lost. After play(), 0.125 more gives 0.625, still frame
    // 2; had the pause counted, the clip would have wrapped to frame 1.
    f.clip.advanceTime(0.5);
    EXPECT_EQ(f.clip.currentFrame(), 2);
    f.clip.play();
    f.clip.advanceTime(0.125);
    EXPECT_EQ(f.clip.currentFrame(), 2);
    f.clip.stop();
    EXPECT_EQ(f.clip.currentFrame(), 0);
    EXPECT_EQ(f.clip.texture(), f.textures[0]);
    EXPECT_FALSE(f.clip.isPlaying());
    // With three frames the valid indexes are 0 to 2. Both neighbours of that range are refused.
    EXPECT_THROW(f.clip.setCurrentFrame(3), RangeError);
    EXPECT_THROW(f.clip.setCurrentFrame(-1), RangeError);
}

TEST(MovieClipTest, FramesCanBeAddedRemovedAndRetimed) {
    Fixture f;
    // Its own duration of 0.5 s, instead of the usual 0.25, brings the total from 0.75 to 1.25.
    f.clip.addFrame(Texture::fromColor(4, 4, 0), 0.5);
    EXPECT_EQ(f.clip.numFrames(), 4);
    EXPECT_DOUBLE_EQ(f.clip.totalTime(), 1.25);
    f.clip.setFps(8);  // everything twice as fast, the long frame too
    EXPECT_DOUBLE_EQ(f.clip.totalTime(), 0.625);
    f.clip.setCurrentFrame(3);
    // Removes the frame that is showing. As it was the last, the clip falls back to the new last
    // frame, and its texture changes too.
    f.clip.removeFrameAt(3);
    EXPECT_EQ(f.clip.currentFrame(), 2);
    EXPECT_EQ(f.clip.texture(), f.textures[2]);
    EXPECT_THROW(f.clip.removeFrameAt(5), RangeError);
    EXPECT_THROW(f.clip.setFps(0), ArgumentError);
    // A clip must have at least one frame, so the last cannot be removed and an empty list cannot
    // be built from.
    MovieClip single(frames(1));
    EXPECT_THROW(single.removeFrameAt(0), IllegalOperationError);
    EXPECT_THROW(MovieClip(std::vector<TexturePtr>{}), ArgumentError);
}

}  // namespace
}  // namespace rt
