#pragma once
// The one music track (fades, pause and resume), one-shot and looping effects, their volumes and
// the two mute switches.
#include <memory>
#include <vector>

#include "velvane/sound/XSound.h"

namespace velvane {

class XSoundManager {
public:
    using SoundPtr = std::shared_ptr<XSound>;

    static XSoundManager& instance();
    // Tests: forget the singleton and the tracks it holds.
    static void resetForTest();

    // Direct construction fails; use instance().
    XSoundManager();
    XSoundManager(const XSoundManager&) = delete;
    XSoundManager& operator=(const XSoundManager&) = delete;

    // Fades are in seconds; 0 means none.
    void playBgm(const SoundPtr& sound, double fade = 0);
    void playBgmLoop(const SoundPtr& sound, double fade = 0);
    void stopBgm(double fade = 0);
    void pauseBgm(double fade = 0);
    void resumeBgm(double fade = 0);
    // pauseBgm() without a fade when music plays; whether it did.
    bool pauseBgmIfPlaying();

    void playSe(const SoundPtr& sound);
    void playSeLoop(const SoundPtr& sound);
    void stopLoopSe();
    void allSeStop();
    void allFadeOut(double fade);

    bool isPlayingBgm() const { return isPlayingBgm_; }
    double bgmVolume() const { return bgmVolume_; }
    void setBgmVolume(double volume) { bgmVolume_ = volume; }
    double seVolume() const { return seVolume_; }
    void setSeVolume(double volume) { seVolume_ = volume; }
    bool muteBgm() const { return muteBgm_; }
    // Applies at once to the current track.
    void setMuteBgm(bool mute);
    bool muteSe() const { return muteSe_; }
    // Applies to effects from their next play or volume change.
    void setMuteSe(bool mute) { muteSe_ = mute; }

    // State, for tests.
    const SoundPtr& currentBgm() const { return currentBgm_; }
    const SoundPtr& oldBgm() const { return oldBgm_; }
    const SoundPtr& loopSe() const { return loopSe_; }
    bool isPausing() const { return isPausing_; }
    bool isResuming() const { return isResuming_; }

private:
    void play(const SoundPtr& sound, int loops, double fade);

    double bgmVolume_ = 0.5;
    double seVolume_ = 0.5;
    SoundPtr currentBgm_;
    SoundPtr oldBgm_;
    bool isPlayingBgm_ = false;
    bool isPausing_ = false;
    bool isResuming_ = false;
    SoundPtr loopSe_;
    bool muteBgm_ = false;
    bool muteSe_ = false;
    // Playing an effect does not enter it, so allSeStop and allFadeOut reach only the music.
    std::vector<SoundPtr> playingSeVector_;
};

}  // namespace velvane
