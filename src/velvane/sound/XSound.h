#pragma once
// One playable sound with its volume, loop count, remembered position and 50 ms volume fades.
#include <memory>
#include <string>

#include "runtime/app/Timers.h"
#include "runtime/signals/Signal.h"
#include "velvane/VelvaneInternal.h"

namespace rt {
class App;
class Sound;
class SoundChannel;
}  // namespace rt

namespace velvane {

class XSound : public std::enable_shared_from_this<XSound> {
public:
    // What the completion signals carry: the type names the event, target the sound.
    struct Event {
        std::string type;
        XSound* target = nullptr;
    };
    using EventSignal = rt::Signal<const Event&>;
    using EventSignalPtr = std::shared_ptr<EventSignal>;

    static constexpr int LOOP_FOREVER = 2147483647;
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* COMPLETE_FADE_IN = "completeFadeIn";
    static constexpr const char* COMPLETE_FADE_OUT = "completeFadeOut";
    static constexpr double FADE_INTERVAL_MS = 50;

    // timers: where the fade's 50 ms timer runs; null takes the current app's at each fade.
    XSound(std::shared_ptr<const rt::Sound> sound, std::string name, double volume = 1,
           rt::Timers* timers = nullptr);
    ~XSound();
    XSound(const XSound&) = delete;
    XSound& operator=(const XSound&) = delete;

    // Plays from startPosition milliseconds, loops times. Without a free channel nothing plays.
    void play(int loops = 1, double startPosition = 0);
    void playLoop() { play(LOOP_FOREVER); }
    // Stops, remembering the position.
    void stop();
    // Plays on from the remembered position with the last loop count; cancels a running fade.
    void resume();
    // Moves the volume to toVolume over that many seconds, a step every 50 ms; needs a channel.
    void fade(double toVolume, double seconds);

    double volume() const { return volume_; }
    // Clamped to 0..1; applied at once to a playing channel.
    void setVolume(double volume);
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<const rt::Sound>& sound() const { return sound_; }

    const EventSignalPtr& sigCompletePlay() const { return sigCompletePlay_; }
    void setSigCompletePlay(EventSignalPtr signal) { sigCompletePlay_ = std::move(signal); }
    const EventSignalPtr& sigCompleteFadeIn() const { return sigCompleteFadeIn_; }
    void setSigCompleteFadeIn(EventSignalPtr signal) { sigCompleteFadeIn_ = std::move(signal); }
    const EventSignalPtr& sigCompleteFadeOut() const { return sigCompleteFadeOut_; }
    void setSigCompleteFadeOut(EventSignalPtr signal) { sigCompleteFadeOut_ = std::move(signal); }

    // State, for the manager and for tests.
    bool hasChannel() const { return channel_ != nullptr; }
    const std::shared_ptr<rt::SoundChannel>& channel() const { return channel_; }
    double lastPosition() const { return lastPosition_; }
    int count() const { return count_; }
    bool isFading() const { return timerId_ != 0; }

    bool isBgm(VelvaneInternal) const { return isBgm_; }
    void setIsBgm(bool isBgm, VelvaneInternal) { isBgm_ = isBgm; }
    // Keeps the channel's current position as the one to resume from.
    void recLastPosition(VelvaneInternal);
    void muteOn(VelvaneInternal);
    void muteOff(VelvaneInternal);

private:
    bool muted() const;
    void applyVolume();
    void onPlayComplete(int nextLoops);
    void tick();
    void finishFade();
    void cancelFade();
    rt::Timers* fadeTimers();

    std::shared_ptr<const rt::Sound> sound_;
    std::string name_;
    double volume_;
    std::shared_ptr<rt::SoundChannel> channel_;
    rt::ScopedConnection completeConn_;
    double lastPosition_ = -1;
    int count_ = 0;
    double toVolume_ = 0;
    double stepVolume_ = 0;
    rt::Timers* timers_;
    // The app whose timers run the fade, when they were taken from the current app.
    rt::App* timerApp_ = nullptr;
    rt::Timers* fadeTimers_ = nullptr;
    rt::Timers::Id timerId_ = 0;
    bool isBgm_ = false;
    EventSignalPtr sigCompletePlay_, sigCompleteFadeIn_, sigCompleteFadeOut_;
};

}  // namespace velvane
