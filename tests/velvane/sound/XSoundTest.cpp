/*
 * Tests a single sound: fades, volume, stop and resume, looping and its completion signals. A fade
 * runs on an app timer that ticks every 50 ms and writes the volume to the object and its channel
 * together. It needs a channel, so a sound is played before it is faded. Listeners for the end of
 * a fade are added after fade(), because a new fade drops those of the one before. The tests count
 * signals, timers and recorded voices to see what a call left behind.
 */
#include "velvane/sound/XSound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SoundTestApp.h"

namespace velvane::test {
namespace {

class XSoundTest : public SoundTestApp {
protected:
    // Counts the three signals of a sound.
    struct Counts {
        int play = 0, fadeIn = 0, fadeOut = 0;
    };
    // Attaches to the signal objects in place at the time of the call, and checks that each
    // delivers its own event type. The counters belong to the fixture, so a test with several
    // sounds clears them itself.
    Counts& watch(XSound& s) {
        s.sigCompletePlay()->add([this](const XSound::Event& e) {
            EXPECT_EQ(e.type, XSound::SOUND_COMPLETE);
            ++counts.play;
        });
        s.sigCompleteFadeIn()->add([this](const XSound::Event& e) {
            EXPECT_EQ(e.type, XSound::COMPLETE_FADE_IN);
            ++counts.fadeIn;
        });
        s.sigCompleteFadeOut()->add([this](const XSound::Event& e) {
            EXPECT_EQ(e.type, XSound::COMPLETE_FADE_OUT);
            ++counts.fadeOut;
        });
        return counts;
    }
    Counts counts;
};

TEST_F(XSoundTest, FadeMovesInStepsEvery50msAndEndsExactlyOnTheTarget) {
    auto s = track();
    watch(*s);
    s->setVolume(0);
    s->play();
    const double start = now();
    s->fade(0.5, 1.5);
    steps(1);
    // 1.5 s at 50 ms a tick are 30 ticks, so each adds 0.5 / 30, about 0.0167.
    EXPECT_NEAR(s->volume(), 0.5 / 30, 1e-12);
    EXPECT_DOUBLE_EQ(heard(*s), s->volume());
    double previous = s->volume();
    // The time bound ends the loop if the fade never signals.
    while (counts.fadeIn == 0 && now() - start < 3000) {
        steps(1);
        // The tick that completes the fade is left out of the comparison, since it sets the volume
        // to the target itself. That is why the value can be compared exactly below, without a
        // tolerance.
        if (counts.fadeIn == 0) {
            EXPECT_NEAR(s->volume() - previous, 0.5 / 30, 1e-12);
        }
        previous = s->volume();
    }
    ASSERT_EQ(counts.fadeIn, 1);
    EXPECT_GE(now() - start, 1500);
    EXPECT_LE(now() - start, 1550);
    EXPECT_EQ(s->volume(), 0.5);
    EXPECT_EQ(heard(*s), 0.5);
    EXPECT_EQ(counts.fadeOut, 0);
    EXPECT_FALSE(s->isFading());
    // A finished fade must take its timer out of the app, or it would go on ticking.
    EXPECT_EQ(headless->app().timers().size(), 0u);
    steps(40);
    EXPECT_EQ(counts.fadeIn, 1);
}

TEST_F(XSoundTest, FadeOverNoTimeArrivesAtTheFirstTick) {
    auto s = track();
    watch(*s);
    s->play();
    s->fade(0, 0);
    // Stops 1 ms short of the first tick to show that even a fade over no time changes nothing
    // before it.
    headless->stepFrame(49);
    EXPECT_EQ(s->volume(), 1);
    EXPECT_EQ(counts.fadeOut, 0);
    headless->stepFrame(1);
    EXPECT_EQ(s->volume(), 0);
    EXPECT_EQ(heard(*s), 0);
    EXPECT_EQ(counts.fadeOut, 1);
}

TEST_F(XSoundTest, FadeToTheVolumeItHasCompletesOnTheNextTick) {
    struct Case {
        double volume;
        bool fadeIn;
    };
    // With no change of volume there is no direction to go by: the end at 0 counts as a fade out,
    // the end at 0.7 as a fade in.
    for (Case c : {Case{0, false}, Case{0.7, true}}) {
        SCOPED_TRACE(c.volume);
        counts = {};
        auto s = std::make_shared<XSound>(soundOf(5000), "same", c.volume);
        watch(*s);
        s->play();
        s->fade(c.volume, 2);
        EXPECT_TRUE(s->isFading());
        steps(1);
        EXPECT_EQ(counts.fadeIn, c.fadeIn ? 1 : 0);
        EXPECT_EQ(counts.fadeOut, c.fadeIn ? 0 : 1);
        EXPECT_EQ(s->volume(), c.volume);
        EXPECT_FALSE(s->isFading());
    }
}

TEST_F(XSoundTest, ANewFadeReplacesTheRunningOneAndItsListeners) {
    auto s = track();
    s->play();
    int stale = 0, fresh = 0;
    s->fade(0, 1);
    s->sigCompleteFadeOut()->add([&](const XSound::Event&) { ++stale; });
    steps(4);
    // Four ticks have brought the volume from 1 to 0.8; the new fade goes up from there. One timer
    // remains, and the listener waiting for the old fade is not called.
    s->fade(1, 0.5);
    s->sigCompleteFadeIn()->add([&](const XSound::Event&) { ++fresh; });
    EXPECT_EQ(headless->app().timers().size(), 1u);
    advanceMs(2000);
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(s->volume(), 1);
}

TEST_F(XSoundTest, FadeWithoutAChannelDoesNothing) {
    auto s = track();
    // The sound was never played, so there is no channel to fade and no timer is created.
    s->fade(0, 1);
    EXPECT_FALSE(s->isFading());
    EXPECT_EQ(headless->app().timers().size(), 0u);
}

TEST_F(XSoundTest, VolumeIsClampedAndAppliedAtOnce) {
    auto s = track();
    s->play();
    // Values outside 0 to 1 are clamped, and NaN, which no comparison would catch, becomes 0.
    for (auto [written, stored] : {std::pair{1.7, 1.0}, std::pair{-0.2, 0.0}, std::pair{0.3, 0.3}, std::pair{std::nan(""), 0.0}}) {
        s->setVolume(written);
        EXPECT_EQ(s->volume(), stored) << written;
        EXPECT_EQ(heard(*s), stored) << written;
        EXPECT_EQ(lastVoice().volume, stored) << written;
    }
    EXPECT_EQ(XSound(soundOf(10), "loud", 3).volume(), 1);
}

TEST_F(XSoundTest, LoopStoppedInsideResumesThereThenLoopsFromTheStart) {
    auto s = track(20000);
    watch(*s);
    s->playLoop();
    advanceMs(12300);
    s->stop();
    EXPECT_FALSE(s->hasChannel());
    EXPECT_DOUBLE_EQ(s->lastPosition(), 12300);
    EXPECT_TRUE(backend->voices()[0].stopped);

    s->resume();
    ASSERT_EQ(voiceCount(), 2u);
    // The resumed voice plays the rest of the broken pass once. It cannot loop itself, as it would
    // repeat from 12300 ms instead of from the start.
    EXPECT_DOUBLE_EQ(lastVoice().startMs, 12300);
    EXPECT_EQ(lastVoice().loops, 1);
    EXPECT_EQ(s->count(), XSound::LOOP_FOREVER);
    // Resuming uses up the remembered position; -1 means there is none.
    EXPECT_EQ(s->lastPosition(), -1);

    // 20000 - 12300 = 7700 ms finish the broken pass. Then a new voice takes over from 0 with the
    // remaining count, and no completion is signalled in between.
    advanceMs(7700);
    ASSERT_EQ(voiceCount(), 3u);
    EXPECT_EQ(lastVoice().startMs, 0);
    EXPECT_EQ(lastVoice().loops, 2147483646);
    EXPECT_EQ(s->count(), 2147483646);
    EXPECT_EQ(counts.play, 0);
}

TEST_F(XSoundTest, CompletionGoesToTheSignalInPlaceAtTheEnd) {
    auto s = track(1000);
    watch(*s);
    s->play(2);
    auto replacement = std::make_shared<XSound::EventSignal>();
    XSound* target = nullptr;
    replacement->add([&](const XSound::Event& e) { target = e.target; });
    // The signal is exchanged while the sound plays, so it must be looked up at the end and not
    // when play() is called.
    s->setSigCompletePlay(replacement);
    // Two passes of 1000 ms end at 2000 ms: nothing has arrived at 1950 ms, the event is there by
    // 2050 ms.
    advanceMs(1950);
    EXPECT_EQ(target, nullptr);
    advanceMs(100);
    EXPECT_EQ(target, s.get());
    EXPECT_EQ(counts.play, 0);
}

TEST_F(XSoundTest, NoFreeChannelPlaysAndSignalsNothing) {
    // With no voices to give, play() leaves the sound without a channel, and a silent failure must
    // not look like a completed play.
    backend->setMaxVoices(0);
    auto s = track(500);
    watch(*s);
    s->play();
    EXPECT_FALSE(s->hasChannel());
    advanceMs(1000);
    EXPECT_EQ(counts.play, 0);
    s->resume();
    EXPECT_EQ(voiceCount(), 0u);
}

TEST_F(XSoundTest, ResumeCancelsARunningFadeAndWhatWaitsForIt) {
    auto s = track();
    s->play();
    advanceMs(1000);
    s->fade(0, 1);
    int faded = 0;
    s->sigCompleteFadeOut()->add([&](const XSound::Event&) { ++faded; });
    steps(5);
    // stop() followed by resume() must end the fade too. Otherwise its later ticks would go on
    // lowering the volume of the new channel.
    s->stop();
    s->resume();
    EXPECT_FALSE(s->isFading());
    const double volume = s->volume();
    advanceMs(2000);
    EXPECT_EQ(faded, 0);
    EXPECT_EQ(s->volume(), volume);
    EXPECT_TRUE(s->hasChannel());
}

TEST_F(XSoundTest, DroppedMidFadeLeavesNoTimerAndTheChannelPlaysOn) {
    auto s = track(5000);
    s->play();
    s->fade(0, 1);
    // Holds the channel on its own, so it can still be asked after the sound is gone.
    auto channel = s->channel();
    s.reset();
    // Dropping the sound must remove its fade timer, which would otherwise tick for an object that
    // no longer exists.
    EXPECT_EQ(headless->app().timers().size(), 0u);
    steps(3);
    EXPECT_TRUE(channel->playing());
}

}  // namespace
}  // namespace velvane::test
