/*
 * Plays music and effects through the shared sound manager on a manual clock and compares its
 * state with the voices the silent backend recorded. A track has a stored volume and the volume
 * its channel is heard at, and mute changes just the second. Starting music with a fade makes the
 * former track the old one, which fades out and stops on its own. Pausing remembers a position
 * that resuming starts from. Time moves in steps of 50 ms, one fade tick each, so the fade lengths
 * can be counted in frames.
 */
#include "velvane/sound/XSoundManager.h"

#include <gtest/gtest.h>

#include "SoundTestApp.h"
#include "runtime/base/Error.h"
#include "velvane/Director.h"

namespace velvane::test {
namespace {

class XSoundManagerTest : public SoundTestApp {
protected:
    XSoundManager& m() { return XSoundManager::instance(); }
    // Compares whole console lines, prefix included, so a warning with extra text does not match.
    bool warned(const std::string& text) const {
        return std::find(console.begin(), console.end(), "## WARNING ##: " + text) != console.end();
    }
};

// The instance is reached through instance(); constructing another one throws with this exact
// message.
TEST_F(XSoundManagerTest, RefusesDirectConstruction) {
    try {
        XSoundManager manager;
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(),
                     "XSoundManagerのコンストラクタは直接、呼び出せません。 "
                     "XSoundManager.instanceを使用してインスタンスを取得してください");
    }
}

TEST_F(XSoundManagerTest, MusicMuteAppliesOnPlayResumeSwitchAndFadeTicks) {
    m().setMuteBgm(true);
    auto a = track();
    m().playBgmLoop(a);
    EXPECT_TRUE(m().isPlayingBgm());
    EXPECT_EQ(heard(*a), 0);
    // Mute leaves the stored volume at 0.5, which is what unmuting goes back to.
    EXPECT_EQ(a->volume(), 0.5);

    m().pauseBgm();
    m().resumeBgm();
    EXPECT_EQ(heard(*a), 0);
    m().setMuteBgm(false);
    EXPECT_EQ(heard(*a), 0.5);
    m().setMuteBgm(true);
    EXPECT_EQ(heard(*a), 0);
    // Writing a volume during mute must not make the channel audible.
    a->setVolume(0.4);
    EXPECT_EQ(heard(*a), 0);

    auto b = track();
    m().playBgmLoop(b, 1);
    // Ten ticks are 500 ms of a one second fade from 0 to 0.5, so the stored volume is near 0.25
    // while the channel stays at 0.
    steps(10);
    EXPECT_GT(b->volume(), 0.2);
    EXPECT_EQ(heard(*b), 0);
    m().setMuteBgm(false);
    EXPECT_EQ(heard(*b), b->volume());
    // One more tick checks that the running fade keeps writing to the channel after the switch
    // changed.
    steps(1);
    EXPECT_EQ(heard(*b), b->volume());
}

TEST_F(XSoundManagerTest, EffectMuteAppliesFromTheNextPlayOrVolumeChange) {
    auto e = track(3000, "se");
    m().setMuteSe(true);
    m().playSe(e);
    EXPECT_EQ(heard(*e), 0);
    EXPECT_EQ(e->volume(), 0.5);
    EXPECT_FALSE(e->isBgm(velvane_internal));

    m().setMuteSe(false);
    // Unlike the music switch, the effect switch does not reach an effect already playing. The
    // channel takes it up when the volume is written, even with the same value, or at the next
    // play.
    EXPECT_EQ(heard(*e), 0);
    e->setVolume(0.5);
    EXPECT_EQ(heard(*e), 0.5);
    m().setMuteSe(true);
    EXPECT_EQ(heard(*e), 0.5);
    m().playSe(e);
    EXPECT_EQ(heard(*e), 0);
    // The music switch is another switch.
    m().setMuteSe(false);
    m().setMuteBgm(true);
    m().playSe(e);
    EXPECT_EQ(heard(*e), 0.5);
}

TEST_F(XSoundManagerTest, PlayingTheCurrentObjectAgainOnlyWarnsAnotherObjectRestarts) {
    auto a = track();
    m().playBgmLoop(a);
    advanceMs(3000);
    // The current track is compared by object: the same object just warns and opens no second
    // voice.
    m().playBgmLoop(a);
    EXPECT_TRUE(warned("bgm is now playing."));
    EXPECT_EQ(voiceCount(), 1u);

    // A new wrapper around the same sound data counts as another track, so the first one is
    // stopped and playback starts at 0.
    auto again = std::make_shared<XSound>(a->sound(), "bgm");
    m().playBgmLoop(again);
    EXPECT_FALSE(a->hasChannel());
    EXPECT_EQ(m().currentBgm(), again);
    ASSERT_EQ(voiceCount(), 2u);
    EXPECT_EQ(lastVoice().startMs, 0);
    EXPECT_EQ(lastVoice().loops, XSound::LOOP_FOREVER);
    EXPECT_TRUE(again->isBgm(velvane_internal));
}

TEST_F(XSoundManagerTest, PlayingThePausedCurrentObjectResumesIt) {
    auto a = track();
    m().playBgm(a);
    advanceMs(2000);
    m().pauseBgm();
    m().playBgm(a);
    EXPECT_TRUE(m().isPlayingBgm());
    // Playing a paused current track works as a resume, so the new voice starts at 2000 ms and not
    // at 0.
    EXPECT_EQ(lastVoice().startMs, 2000);
    EXPECT_EQ(lastVoice().loops, 1);
}

// Two fade outs overlap here: a's starts at 0 ms and b's at 200 ms. The manager remembers one old
// track, so a must be stopped by the end of its own fade and not through oldBgm().
TEST_F(XSoundManagerTest, StopWithAFadeStopsThatTrackWhenItsOwnFadeEnds) {
    auto a = track(), b = track(), c = track();
    m().playBgmLoop(a);
    m().playBgmLoop(b, 1);
    EXPECT_EQ(m().oldBgm(), a);
    EXPECT_EQ(b->volume(), 0);
    advanceMs(200);
    m().playBgmLoop(c, 1);
    EXPECT_EQ(m().oldBgm(), b);

    // The clock is now at 1050 ms: a's second is over, b's runs until 1200 ms. The end of a's fade
    // must not clear the old track, which is b by now.
    advanceMs(850);
    EXPECT_FALSE(a->hasChannel());
    EXPECT_TRUE(b->hasChannel());
    EXPECT_EQ(m().oldBgm(), b);
    // At 1250 ms b has ended as well, and c, started at 200 ms, has reached its full 0.5.
    advanceMs(200);
    EXPECT_FALSE(b->hasChannel());
    EXPECT_EQ(m().oldBgm(), nullptr);
    EXPECT_EQ(c->volume(), 0.5);
    EXPECT_TRUE(c->hasChannel());
    EXPECT_EQ(backend->numActive(), 1);
}

TEST_F(XSoundManagerTest, ResumeDuringAPauseFadeGoesOnFromThePausePosition) {
    // Runs with and without a resume fade, since the outcome must be the same when the pause fade
    // is cut short.
    for (double resumeFade : {0.0, 1.0}) {
        SCOPED_TRACE(resumeFade);
        XSoundManager::resetForTest();
        auto a = track();
        m().playBgmLoop(a);
        advanceMs(3000);
        // The position is taken when the pause is asked for. Resuming 200 ms later goes back to
        // it, although the track played on while fading.
        const double pausedAt = a->channel()->position();
        m().pauseBgm(1);
        EXPECT_TRUE(m().isPausing());
        advanceMs(200);
        EXPECT_LT(a->volume(), 0.5);
        m().resumeBgm(resumeFade);
        EXPECT_FALSE(m().isPausing());
        // The track returns to 0.5 at once even when a fade of one second was asked for, so no
        // resume is in progress.
        EXPECT_FALSE(m().isResuming());
        EXPECT_EQ(lastVoice().startMs, pausedAt);
        EXPECT_EQ(heard(*a), 0.5);
        // Waits well past the end of the cancelled pause fade, which would otherwise stop the
        // track.
        advanceMs(2000);
        EXPECT_TRUE(a->hasChannel());
        EXPECT_TRUE(lastVoice().active);
        EXPECT_EQ(a->volume(), 0.5);
        m().stopBgm();
    }
}

TEST_F(XSoundManagerTest, PauseWithAFadeStopsAtTheEndAndResumesFromThere) {
    auto a = track();
    m().playBgmLoop(a);
    advanceMs(1000);
    m().pauseBgm(0.5);
    advanceMs(600);
    EXPECT_FALSE(m().isPausing());
    EXPECT_FALSE(a->hasChannel());
    const double remembered = a->lastPosition();
    // A pause fade that runs to its end remembers where the sound stopped: 1000 ms played plus 500
    // ms of fade.
    EXPECT_GE(remembered, 1500);
    m().resumeBgm(0.5);
    EXPECT_TRUE(m().isResuming());
    EXPECT_EQ(lastVoice().startMs, remembered);
    EXPECT_EQ(a->volume(), 0);
    advanceMs(600);
    EXPECT_FALSE(m().isResuming());
    EXPECT_EQ(a->volume(), 0.5);
}

TEST_F(XSoundManagerTest, AllFadeOutWithoutTimePausesAtOnceKeepingThePosition) {
    auto a = track();
    m().playBgmLoop(a);
    advanceMs(4000);
    // With no time to fade this acts as a pause: the track stays current and keeps its position,
    // so resumeBgm() can go on from 4000 ms.
    m().allFadeOut(0);
    EXPECT_FALSE(m().isPlayingBgm());
    EXPECT_FALSE(a->hasChannel());
    EXPECT_EQ(m().currentBgm(), a);
    EXPECT_DOUBLE_EQ(a->lastPosition(), 4000);
    m().resumeBgm();
    EXPECT_DOUBLE_EQ(lastVoice().startMs, 4000);
    // The rest of an interrupted pass is played as a single pass, even for a looping track.
    EXPECT_EQ(lastVoice().loops, 1);
}

// Each case starts from a fresh manager and an empty console, and its lines are the complete
// output expected. Pause and resume print their own name before the warning.
TEST_F(XSoundManagerTest, CallsOutOfPlaceOnlyWarn) {
    struct Case {
        const char* name;
        std::function<void(XSoundManager&)> call;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"stop", [](XSoundManager& x) { x.stopBgm(1); },
         {"## WARNING ##: _currentBgm==nullのときに、stopBgmを実行しています"}},
        {"pause", [](XSoundManager& x) { x.pauseBgm(); },
         {"pauseBgm", "## WARNING ##: _currentBgm==nullのときに、pauseBgmを実行しています"}},
        {"resume", [](XSoundManager& x) { x.resumeBgm(); },
         {"resumeBgm", "## WARNING ##: _currentBgm==nullのときに、resumeBgmを実行しています"}},
        {"stop loop effect", [](XSoundManager& x) { x.stopLoopSe(); },
         {"## WARNING ##: _loopSe==nullのときに、stopLoopSeを実行しています"}},
        {"resume while playing",
         [this](XSoundManager& x) {
             x.playBgmLoop(track());
             // Drops what starting the track may have printed, so that the comparison covers
             // resumeBgm() alone.
             console.clear();
             x.resumeBgm(1);
         },
         {"resumeBgm", "## WARNING ##: bgm is now playing @ resumeBgm()"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XSoundManager::resetForTest();
        console.clear();
        const size_t voices = voiceCount();
        c.call(m());
        EXPECT_EQ(console, c.lines);
        EXPECT_FALSE(m().isResuming());
        EXPECT_EQ(backend->numActive(), m().isPlayingBgm() ? 1 : 0);
        // The one voice allowed is the track that the last case starts itself.
        EXPECT_LE(voiceCount(), voices + 1);
        if (m().currentBgm()) m().stopBgm();
    }
    EXPECT_FALSE(m().pauseBgmIfPlaying());
}

TEST_F(XSoundManagerTest, FadesOfASilentTrackStillEnd) {
    // A track still at volume 0 (just started with a fade in) that is paused with a fade.
    auto a = track();
    m().playBgmLoop(a, 1);
    // The volume is still 0, so the fade goes from 0 to 0. It has to end on the first tick all the
    // same, or the pause would stay in progress.
    m().pauseBgm(1);
    EXPECT_TRUE(m().isPausing());
    steps(1);
    EXPECT_FALSE(m().isPausing());
    EXPECT_FALSE(a->hasChannel());

    // A track at a music volume of 0, replaced with a fade, stops instead of looping on.
    XSoundManager::resetForTest();
    m().setBgmVolume(0);
    auto b = track(), c = track();
    m().playBgmLoop(b);
    m().playBgmLoop(c, 1);
    steps(1);
    EXPECT_FALSE(b->hasChannel());
    EXPECT_EQ(m().oldBgm(), nullptr);
    m().pauseBgm();
    // The music volume is 0, so there is nothing to fade up to, and the resume counts as finished
    // without a tick.
    m().resumeBgm(1);
    EXPECT_FALSE(m().isResuming());
    EXPECT_TRUE(c->hasChannel());
}

TEST_F(XSoundManagerTest, LoopingEffectIsRememberedUntilStopped) {
    auto e = track(1000, "loop");
    m().playSeLoop(e);
    EXPECT_EQ(m().loopSe(), e);
    EXPECT_EQ(lastVoice().loops, XSound::LOOP_FOREVER);
    EXPECT_EQ(heard(*e), 0.5);
    // Stopping clears the remembered effect as well as its channel.
    m().stopLoopSe();
    EXPECT_EQ(m().loopSe(), nullptr);
    EXPECT_FALSE(e->hasChannel());
    EXPECT_TRUE(lastVoice().stopped);
}

TEST_F(XSoundManagerTest, PauseIfPlayingPausesAtOnce) {
    auto a = track();
    m().playBgmLoop(a);
    EXPECT_TRUE(m().pauseBgmIfPlaying());
    EXPECT_FALSE(m().isPlayingBgm());
    EXPECT_FALSE(a->hasChannel());
    // Returns whether it paused something, so the second call reports false.
    EXPECT_FALSE(m().pauseBgmIfPlaying());
}

// Rebuilds the app under a chosen operating system name, because deactivation treats music
// differently on iOS.
class SoundAtDeactivationTest : public XSoundManagerTest {
protected:
    void TearDown() override {
        Director::resetForTest();
        XSoundManagerTest::TearDown();
    }
    void startOn(const std::string& os) {
        // The manager and the mixer go before the app: the mixer was built on that app and must
        // not outlive it.
        XSoundManager::resetForTest();
        mixer.reset();
        headless.reset();
        rt::AppOptions options;
        options.os = os;
        start(options);
        Director::instance();
    }
};

TEST_F(SoundAtDeactivationTest, DeactivationPausesTheMusicAndActivationResumesIt) {
    startOn("Desktop");
    auto a = track(), e = track(5000, "se");
    m().playBgmLoop(a);
    advanceMs(2000);
    m().playSe(e);
    headless->app().deactivate();
    EXPECT_FALSE(m().isPlayingBgm());
    EXPECT_FALSE(a->hasChannel());
    EXPECT_DOUBLE_EQ(a->lastPosition(), 2000);
    // Deactivation pauses music but lets a running effect play on.
    EXPECT_TRUE(e->hasChannel());
    EXPECT_TRUE(e->channel()->playing());

    // A minute passes while the app is inactive; it must not count towards the position the music
    // resumes from.
    headless->clock().advance(60000);
    headless->app().activate();
    EXPECT_TRUE(m().isPlayingBgm());
    EXPECT_DOUBLE_EQ(lastVoice().startMs, 2000);
    EXPECT_EQ(heard(*a), 0.5);
}

TEST_F(SoundAtDeactivationTest, OnIosTheMusicIsLeftAlone) {
    startOn("iPhone OS 17.4 iPhone15,2");
    auto a = track();
    m().playBgmLoop(a);
    advanceMs(1000);
    headless->app().deactivate();
    EXPECT_TRUE(m().isPlayingBgm());
    EXPECT_TRUE(a->channel()->playing());
    headless->app().activate();
    // No second voice and an empty console show that activation did not try to resume music that
    // was still playing.
    EXPECT_EQ(voiceCount(), 1u);
    EXPECT_TRUE(console.empty());
}

}  // namespace
}  // namespace velvane::test
