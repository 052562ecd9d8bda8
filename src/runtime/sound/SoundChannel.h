#pragma once
// One play of a sound: its position in milliseconds, volume, stop, and the completion signal,
// which the mixer raises on a later main-loop step, never inside a call.
#include <memory>

#include "runtime/signals/Signal.h"

namespace rt {

class Sound;
class SoundMixer;

class SoundChannel : public std::enable_shared_from_this<SoundChannel> {
public:
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Milliseconds into the sound (within the current loop); frozen once stopped or complete.
    double position() const;
    double volume() const { return volume_; }
    // Clamped to 0..1; applied at once while playing.
    void setVolume(double volume);
    // Stops for good; no completion follows. Idempotent.
    void stop();
    bool playing() const { return state_ == State::Playing; }
    bool completed() const { return state_ == State::Completed; }

    const std::shared_ptr<const Sound>& sound() const { return sound_; }
    double startMs() const { return startMs_; }
    int loops() const { return loops_; }
    // Raised once, on the main loop, after the last loop has played.
    Signal<>& sigSoundComplete() { return sigSoundComplete_; }

private:
    friend class SoundMixer;
    enum class State { Playing, Stopped, Completed };
    SoundChannel(SoundMixer* mixer, std::shared_ptr<const Sound> sound, double startMs, int loops,
                 double volume, double startedAt, int voice);
    // Position at runtime ms `now`, and whether every loop has played by then.
    double positionAt(double now) const;
    bool finishedAt(double now) const;

    SoundMixer* mixer_;
    std::shared_ptr<const Sound> sound_;
    double startMs_;
    int loops_;
    double volume_;
    double startedAt_;
    int voice_;
    State state_ = State::Playing;
    double frozenPosition_ = 0;
    Signal<> sigSoundComplete_;
};

}  // namespace rt
