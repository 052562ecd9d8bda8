/*
 * Drives the mixer with a hand-moved clock and a silent backend, so time passes only when a test
 * says so and no audio device is needed. Playing a sound starts a voice in the backend and returns
 * a channel whose position follows the clock, while completions are reported only from the mixer's
 * step. The fixture joins the two by advancing the clock and then stepping. The last tests let an
 * app's frames do the stepping and open the SDL backend directly.
 */
#include "runtime/sound/SoundMixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/app/App.h"
#include "runtime/app/TimeSource.h"
#include "runtime/base/Error.h"
#include "runtime/sound/SdlAudioBackend.h"
#include "runtime/sound/SilentAudioBackend.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

namespace {

// A silent sound of the given length in whole milliseconds.
std::shared_ptr<rt::Sound> soundOf(int ms, const std::string& name = "tone") {
    // At 44.1 kHz a millisecond is 441 / 10 frames of two samples each. Doubling last keeps the
    // count even, so there are whole stereo frames for lengths that don't divide evenly too: 1 ms
    // gives 441, then 44 frames, then 88 samples. The vector's zero-filled samples are the
    // silence.
    return rt::Sound::fromSamples(std::vector<int16_t>(static_cast<size_t>(ms) * 441 / 10 * 2), name);
}

struct MixerFixture : ::testing::Test {
    // Declared before the mixer that is built from it, so it is destroyed after the mixer.
    rt::ManualClock clock;
    rt::SilentAudioBackend* backend = nullptr;
    std::unique_ptr<rt::SoundMixer> mixer;

    void SetUp() override {
        auto b = std::make_unique<rt::SilentAudioBackend>();
        // Taken before the pointer is moved into the mixer, and not owning. Tests that reset the
        // mixer must not use it afterwards.
        backend = b.get();
        mixer = std::make_unique<rt::SoundMixer>(clock, std::move(b));
    }
    // The clock has to move first, because the step judges which channels have ended by the
    // current time. Tests that look between the two move the clock themselves.
    void advance(double ms) {
        clock.advance(ms);
        mixer->step();
    }
};

using SoundMixerTest = MixerFixture;

TEST_F(SoundMixerTest, PositionFollowsTheClockAndCompletionComesOnAStep) {
    auto ch = mixer->play(soundOf(1000), 0, 1, 0.5);
    ASSERT_TRUE(ch);
    int completions = 0;
    ch->sigSoundComplete().add([&] { ++completions; });
    advance(250);
    EXPECT_DOUBLE_EQ(ch->position(), 250);
    EXPECT_TRUE(ch->playing());
    clock.advance(750);
    // Played to the end, but the completion waits for the mixer's step.
    EXPECT_EQ(completions, 0);
    mixer->step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(ch->completed());
    EXPECT_DOUBLE_EQ(ch->position(), 1000);
    advance(5000);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(backend->voices()[0].finished);
    EXPECT_EQ(mixer->numPlaying(), 0u);
}

TEST_F(SoundMixerTest, LoopsAndStartOffsets) {
    struct Case {
        double startMs;
        int loops;
        double at;           // ms after the start
        double position;     // expected position then
        bool completeBefore;  // completed by then
    };
    // The first loop lasts from the start offset to the end of the sound, and so does each later
    // one. With start 300 and 2 loops a pass takes 700 ms, so at 800 the position is 300 + 100 =
    // 400, and at 1400 both passes are over. The endless row runs 10000 full passes and then 123
    // ms more.
    const Case cases[] = {
        {0, 3, 2500, 500, false},
        {0, 3, 2999, 999, false},
        {0, 3, 3000, 1000, true},
        {300, 1, 100, 400, false},
        {300, 1, 700, 1000, true},
        // Each loop goes back to the start offset.
        {300, 2, 800, 400, false},
        {300, 2, 1400, 1000, true},
        {0, 0, 999, 999, false},  // 0 loops plays once
        {0, 0, 1000, 1000, true},
        {0, rt::SoundMixer::kEndless, 1e7 + 123, 123, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.startMs) + " loops " + std::to_string(c.loops) + " at " +
                     std::to_string(c.at));
        auto ch = mixer->play(soundOf(1000), c.startMs, c.loops);
        ASSERT_TRUE(ch);
        int completions = 0;
        ch->sigSoundComplete().add([&] { ++completions; });
        // The clock is not reset between rows, so the time in a row counts from that row's own
        // play call.
        advance(c.at);
        EXPECT_NEAR(ch->position(), c.position, 1e-6);
        EXPECT_EQ(completions, c.completeBefore ? 1 : 0);
        // Ends the rows that are still running, so they don't play on while later rows advance the
        // clock.
        ch->stop();
    }
}

TEST_F(SoundMixerTest, StopFreezesThePositionAndSuppressesCompletion) {
    auto ch = mixer->play(soundOf(1000));
    int completions = 0;
    ch->sigSoundComplete().add([&] { ++completions; });
    advance(400);
    ch->stop();
    // A repeated stop must change nothing, and the 2000 ms that follow must neither move the
    // position from 400 nor complete the channel.
    ch->stop();
    advance(2000);
    EXPECT_DOUBLE_EQ(ch->position(), 400);
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(backend->voices()[0].stopped);
    EXPECT_EQ(backend->numActive(), 0);
}

TEST_F(SoundMixerTest, VolumeIsClampedAndReachesThePlayingVoice) {
    auto ch = mixer->play(soundOf(1000), 0, 1, 1.7);
    EXPECT_DOUBLE_EQ(ch->volume(), 1);
    EXPECT_DOUBLE_EQ(backend->voices()[0].volume, 1);
    ch->setVolume(-0.2);
    EXPECT_DOUBLE_EQ(ch->volume(), 0);
    ch->setVolume(0.25);
    EXPECT_DOUBLE_EQ(backend->voices()[0].volume, 0.25);
    ch->stop();
    // The stopped voice no longer follows its channel, so the backend keeps the 0.25 set before
    // the stop.
    ch->setVolume(0.75);
    EXPECT_DOUBLE_EQ(backend->voices()[0].volume, 0.25);
}

TEST_F(SoundMixerTest, TwoTracksOverlapWithTheirOwnVolumes) {
    auto oldTrack = mixer->play(soundOf(5000, "bgm_main"), 0, rt::SoundMixer::kEndless, 0.5);
    advance(1000);
    // A volume of 0 still starts a real voice, so the track's position runs from here and it can
    // be faded in later.
    auto newTrack = mixer->play(soundOf(5000, "bgm_fever"), 0, rt::SoundMixer::kEndless, 0);
    oldTrack->setVolume(0.2);
    newTrack->setVolume(0.3);
    EXPECT_EQ(backend->numActive(), 2);
    EXPECT_DOUBLE_EQ(backend->voices()[0].volume, 0.2);
    EXPECT_DOUBLE_EQ(backend->voices()[1].volume, 0.3);
    advance(500);
    EXPECT_DOUBLE_EQ(oldTrack->position(), 1500);
    EXPECT_DOUBLE_EQ(newTrack->position(), 500);
}

TEST_F(SoundMixerTest, NoFreeChannelGivesNoChannel) {
    backend->setMaxVoices(2);
    auto a = mixer->play(soundOf(100));
    auto b = mixer->play(soundOf(100));
    EXPECT_TRUE(a && b);
    EXPECT_EQ(mixer->play(soundOf(100)), nullptr);
    // Stopping frees the voice at once: the next play succeeds without a step in between.
    a->stop();
    EXPECT_TRUE(mixer->play(soundOf(100)));
}

TEST_F(SoundMixerTest, NothingLeftToPlayStillCompletesOnTheNextStep) {
    // The offset lies past the 1000 ms end, so no voice is started, yet a channel is returned.
    // Holding completion back until the step leaves the caller time to add a listener.
    auto ch = mixer->play(soundOf(1000), 1500, 1);
    ASSERT_TRUE(ch);
    int completions = 0;
    ch->sigSoundComplete().add([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(backend->voices().empty());
    mixer->step();
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundMixerTest, AChannelNobodyHoldsPlaysToItsEnd) {
    int completions = 0;
    {
        // The only outside reference ends at the brace, so the mixer itself has to keep the
        // channel alive until its completion is delivered.
        auto ch = mixer->play(soundOf(100));
        ch->sigSoundComplete().add([&] { ++completions; });
    }
    advance(100);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundMixerTest, ListenersMayStopAndPlayDuringCompletions) {
    auto a = mixer->play(soundOf(100, "a"));
    auto b = mixer->play(soundOf(100, "b"));
    auto other = mixer->play(soundOf(1000, "other"));
    std::shared_ptr<rt::SoundChannel> again;
    // Both a and b end in the same step, so this listener changes the set of playing channels
    // while the mixer is working through it. The completion of b must still arrive, and the new
    // channel, started at the current time, must not count as finished.
    a->sigSoundComplete().add([&] {
        other->stop();
        again = mixer->play(soundOf(100, "again"));
    });
    int bDone = 0;
    b->sigSoundComplete().add([&] { ++bDone; });
    advance(100);
    EXPECT_EQ(bDone, 1);
    EXPECT_FALSE(other->playing());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->playing());
}

TEST_F(SoundMixerTest, ChannelsOutliveTheirMixerSafely) {
    auto ch = mixer->play(soundOf(1000));
    advance(300);
    // The channel keeps the position it had when the mixer went away, and later calls on it must
    // be harmless.
    mixer.reset();
    EXPECT_FALSE(ch->playing());
    EXPECT_DOUBLE_EQ(ch->position(), 300);
    ch->stop();
    ch->setVolume(0.1);
    EXPECT_EQ(rt::SoundMixer::current(), nullptr);
}

TEST_F(SoundMixerTest, SoundPlaysThroughTheCurrentMixer) {
    auto sound = soundOf(1000);
    // The sound is given no mixer and finds the current one by itself; once that is destroyed,
    // playing throws instead of returning null.
    auto ch = sound->play(200, 1, 0.5);
    ASSERT_TRUE(ch);
    EXPECT_EQ(backend->voices().at(0).startMs, 200);
    mixer.reset();
    EXPECT_THROW(sound->play(), rt::IllegalOperationError);
}

TEST(SoundMixerAppTest, CompletionsAreDeliveredByTheAppsFrames) {
    rt::ManualClock clock;
    rt::AppOptions options;
    options.headless = true;
    rt::App app(options, &clock);
    auto backend = rt::SoundMixer::createDefaultBackend(app);
    EXPECT_STREQ(backend->name(), "silent");
    rt::SoundMixer mixer(app, std::move(backend));
    auto ch = mixer.play(soundOf(50));
    int completions = 0;
    ch->sigSoundComplete().add([&] {
        ++completions;
        // Thrown from inside a frame, the error must come out through the app's uncaught-error
        // signal and not escape stepFrame. The frames end at 40 and 80 ms, on either side of the
        // sound's 50 ms, so only the second one completes it.
        throw rt::Error("listener failed");
    });
    int uncaught = 0;
    app.sigUncaughtError().add([&](rt::UncaughtErrorEvent& e) {
        ++uncaught;
        e.preventDefault();
    });
    app.stepFrame(40);
    EXPECT_EQ(completions, 0);
    app.stepFrame(40);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(uncaught, 1);
}

// Exercises the real SDL2_mixer path on SDL's dummy driver, which needs no hardware.
TEST(SdlAudioBackendTest, PlaysStopsAndRunsOutOfChannelsOnTheDummyDriver) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned; from here on the old
    // pointer serves only to tell whether the variable was set.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto sdl = rt::SdlAudioBackend::open(&error);
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(sdl) << error;
    // A minute long, so no voice ends by itself while the channels are being counted.
    auto sound = soundOf(60000);
    int first = sdl->startVoice(sound, 1500, 1, 0.5);
    EXPECT_GE(first, 0);
    // A start at the very end has nothing to play.
    EXPECT_EQ(sdl->startVoice(sound, 60000, 1, 1), -1);
    // Starts at one because the first voice already holds a channel. Reaching exactly the channel
    // count also shows that the refused start took none.
    int started = 1;
    while (sdl->startVoice(sound, 0, rt::SoundMixer::kEndless, 1) >= 0) ++started;
    EXPECT_EQ(started, rt::SdlAudioBackend::kChannels);
    sdl->stopVoice(first);
    // With all others busy, the stopped voice's channel is the only free one, so the same number
    // has to come back.
    EXPECT_EQ(sdl->startVoice(sound, 0, 1, 1), first);
}

TEST(SdlAudioBackendTest, OpeningWithoutADeviceFailsCleanly) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    // A driver name SDL doesn't know makes opening fail on machines with audio hardware too. The
    // failure is reported by a null result and a message, not by an exception.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    auto sdl = rt::SdlAudioBackend::open(&error);
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(sdl);
    EXPECT_FALSE(error.empty());
}

}  // namespace
