/*
 * Runs the music as a small state machine over XSound: one current track, a slot for a track still
 * fading out, and flags for playing, pausing and resuming. Fades run inside the track, and the
 * manager finishes a stop, pause or resume in a callback when the fade ends. A request that
 * arrives during a pause or resume fade skips its own fade and clears both flags. Effects share
 * the volume and mute handling but not this state.
 */
#include "velvane/sound/XSoundManager.h"

#include <functional>

#include "runtime/base/Error.h"
#include "velvane/development/Console.h"

namespace velvane {

namespace {
std::unique_ptr<XSoundManager>& slot() {
    static std::unique_ptr<XSoundManager> instance;
    return instance;
}
// Lets the public constructor, which make_unique needs, tell instance() from a direct call.
bool creating = false;

// Fades the track and runs then once the fade has ended; at once when no fade could start (a
// track without a channel), so that no flag waits for a fade that never comes.
void fadeThen(const XSoundManager::SoundPtr& track, double to, double seconds, bool fadeIn,
              std::function<void()> then) {
    // The fade starts before the listener is added, because fade() cancels a running one and
    // clears its listeners; one added earlier would be lost.
    track->fade(to, seconds);
    if (!track->isFading()) {
        then();
        return;
    }
    // fadeIn must match the direction the track reports at the end, or the callback would not run.
    const auto& signal = fadeIn ? track->sigCompleteFadeIn() : track->sigCompleteFadeOut();
    signal->addOnce([then = std::move(then)](const XSound::Event&) { then(); });
}
}  // namespace

XSoundManager& XSoundManager::instance() {
    auto& s = slot();
    if (!s) {
        creating = true;
        try {
            s = std::make_unique<XSoundManager>();
        } catch (...) {
            // Cleared on failure too, so direct construction stays refused.
            creating = false;
            throw;
        }
        creating = false;
    }
    return *s;
}

void XSoundManager::resetForTest() {
    // Move out first: the tracks' destructors look for the instance.
    auto old = std::move(slot());
    old.reset();
}

XSoundManager::XSoundManager() {
    if (!creating)
        throw rt::IllegalOperationError(
            "XSoundManagerのコンストラクタは直接、呼び出せません。 XSoundManager.instanceを使用してインスタンスを取得してください");
}

void XSoundManager::playBgm(const SoundPtr& sound, double fade) { play(sound, 1, fade); }

void XSoundManager::playBgmLoop(const SoundPtr& sound, double fade) { play(sound, XSound::LOOP_FOREVER, fade); }

void XSoundManager::play(const SoundPtr& sound, int loops, double fade) {
    if (!sound) throw rt::ArgumentError("Parameter sound must be non-null.");
    // The same track again is resumed if paused, including during its pause fade, and otherwise
    // left playing with a warning.
    if (sound == currentBgm_) {
        if (!isPlayingBgm_)
            resumeBgm(fade);
        else
            Console::warning(sound->name() + " is now playing.");
        return;
    }
    // With a fade, the old track sinks while the new one rises over the same seconds.
    if (currentBgm_) stopBgm(fade);
    // Set before play(), which picks the music or effects mute switch by it.
    sound->setIsBgm(true, velvane_internal);
    currentBgm_ = sound;
    if (fade > 0 && !isPausing_ && !isResuming_) {
        // Silent before play(), so the channel starts at 0. To 0.5 over 2 s, the volume then rises
        // by 0.0125 every 50 ms, in about 40 steps.
        sound->setVolume(0);
        sound->play(loops);
        sound->fade(bgmVolume_, fade);
    } else {
        sound->setVolume(bgmVolume_);
        sound->play(loops);
        isPausing_ = false;
        isResuming_ = false;
    }
    isPlayingBgm_ = true;
}

void XSoundManager::stopBgm(double fade) {
    if (!currentBgm_) {
        Console::warning("_currentBgm==nullのときに、stopBgmを実行しています");
        return;
    }
    if (fade > 0) {
        SoundPtr track = std::move(currentBgm_);
        currentBgm_.reset();
        // Keeps the track alive through its fade, since the callback holds a weak reference. Set
        // before fadeThen, which may run the callback at once.
        oldBgm_ = track;
        std::weak_ptr<XSound> weak = track;
        fadeThen(track, 0, fade, false, [this, weak] {
            auto t = weak.lock();
            // The manager may have been reset meanwhile, so this is compared with the slot before
            // a member is touched.
            if (!t || slot().get() != this) return;
            t->stop();
            // A later stop may have put another track here.
            if (oldBgm_ == t) oldBgm_.reset();
        });
    } else {
        SoundPtr track = std::move(currentBgm_);
        currentBgm_.reset();
        track->stop();
    }
    isPlayingBgm_ = false;
}

void XSoundManager::pauseBgm(double fade) {
    Console::log("pauseBgm");
    if (!currentBgm_) {
        Console::warning("_currentBgm==nullのときに、pauseBgmを実行しています");
        return;
    }
    if (fade > 0 && !isPausing_ && !isResuming_) {
        isPausing_ = true;
        // Lets resumeBgm work during the fade, as resume() does nothing without a remembered
        // position. If the fade completes, stop() records the later position instead.
        currentBgm_->recLastPosition(velvane_internal);
        std::weak_ptr<XSound> weak = currentBgm_;
        fadeThen(currentBgm_, 0, fade, false, [this, weak] {
            if (slot().get() != this) return;
            if (auto t = weak.lock()) t->stop();
            isPausing_ = false;
        });
    } else {
        currentBgm_->stop();
        isPausing_ = false;
        isResuming_ = false;
    }
    isPlayingBgm_ = false;
}

void XSoundManager::resumeBgm(double fade) {
    Console::log("resumeBgm");
    if (isPlayingBgm_) {
        Console::warning("bgm is now playing @ resumeBgm()");
        return;
    }
    if (!currentBgm_) {
        Console::warning("_currentBgm==nullのときに、resumeBgmを実行しています");
        return;
    }
    // A fade in to a music volume of 0 would end as a fade out; there is nothing to fade in.
    if (fade > 0 && !isPausing_ && !isResuming_ && bgmVolume_ > 0) {
        // Set before fadeThen, whose callback clears it and may run immediately.
        isResuming_ = true;
        currentBgm_->setVolume(0);
        currentBgm_->resume();
        fadeThen(currentBgm_, bgmVolume_, fade, true, [this] {
            if (slot().get() == this) isResuming_ = false;
        });
    } else {
        // During a pause fade, resume() cancels that fade and with it the callback that would stop
        // the track. The volume, left part way down, is then restored.
        currentBgm_->resume();
        currentBgm_->setVolume(bgmVolume_);
        isPausing_ = false;
        isResuming_ = false;
    }
    isPlayingBgm_ = true;
}

bool XSoundManager::pauseBgmIfPlaying() {
    // The result tells the caller whether there is music to resume later.
    if (!isPlayingBgm_) return false;
    pauseBgm();
    return true;
}

void XSoundManager::playSe(const SoundPtr& sound) {
    if (!sound) throw rt::ArgumentError("Parameter sound must be non-null.");
    sound->setVolume(seVolume_);
    // Must come before play(), so that the effects mute switch decides the starting volume.
    sound->setIsBgm(false, velvane_internal);
    sound->play();
}

void XSoundManager::playSeLoop(const SoundPtr& sound) {
    if (!sound) throw rt::ArgumentError("Parameter sound must be non-null.");
    sound->setVolume(seVolume_);
    sound->setIsBgm(false, velvane_internal);
    sound->play(XSound::LOOP_FOREVER);
    loopSe_ = sound;
}

void XSoundManager::stopLoopSe() {
    if (!loopSe_) {
        Console::warning("_loopSe==nullのときに、stopLoopSeを実行しています");
        return;
    }
    SoundPtr se = std::move(loopSe_);
    loopSe_.reset();
    se->stop();
}

void XSoundManager::allSeStop() {
    auto effects = std::move(playingSeVector_);
    playingSeVector_.clear();
    for (auto& se : effects) se->stop();
}

void XSoundManager::allFadeOut(double fade) {
    // Music is paused rather than stopped, so it stays current and resumeBgm can bring it back.
    pauseBgm(fade);
    for (auto& se : std::vector<SoundPtr>(playingSeVector_)) se->fade(0, fade);
}

void XSoundManager::setMuteBgm(bool mute) {
    // Stored even without a playing track, because a track reads it when it starts.
    muteBgm_ = mute;
    if (!currentBgm_ || !currentBgm_->hasChannel()) return;
    if (mute)
        currentBgm_->muteOn(velvane_internal);
    else
        currentBgm_->muteOff(velvane_internal);
}

}  // namespace velvane
