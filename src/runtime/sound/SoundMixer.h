#pragma once
// Plays sounds on an audio backend, keeps every channel's position on the runtime clock and
// raises completions on the main loop (the Deliver phase of the app it is attached to).
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/TimeSource.h"
#include "runtime/signals/Signal.h"
#include "runtime/sound/AudioBackend.h"

namespace rt {

class App;
class Sound;
class SoundChannel;

class SoundMixer {
public:
    static constexpr int kEndless = 2147483647;

    SoundMixer(const TimeSource& clock, std::unique_ptr<AudioBackend> backend);
    // On the app's clock, stepped in its Deliver phase.
    SoundMixer(App& app, std::unique_ptr<AudioBackend> backend);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // The backend a run should use: silent when headless or with the setting audio=off,
    // otherwise the audio device, falling back to silence when it cannot be opened.
    static std::unique_ptr<AudioBackend> createDefaultBackend(App& app);
    // The mixer made last that still exists (what Sound::play uses), or null.
    static SoundMixer* current();

    // See Sound::play. Null when the backend has no free channel.
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<const Sound>& sound, double startMs = 0,
                                       int loops = 1, double volume = 1);
    // Finds channels that have played to their end and raises their completions. The app's
    // Deliver phase calls it; tests without an app call it themselves.
    void step();

    AudioBackend& backend() { return *backend_; }
    size_t numPlaying() const { return channels_.size(); }

private:
    friend class SoundChannel;
    void stopChannel(SoundChannel& channel);
    void setChannelVolume(SoundChannel& channel, double volume);
    void forget(SoundChannel* channel);

    const TimeSource& clock_;
    std::unique_ptr<AudioBackend> backend_;
    App* app_ = nullptr;
    ScopedConnection hook_;
    std::vector<std::shared_ptr<SoundChannel>> channels_;
};

}  // namespace rt
