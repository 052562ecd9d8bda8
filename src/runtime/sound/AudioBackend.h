#pragma once
// Where sounds are heard: voices started, re-levelled and stopped by the mixer. The mixer keeps
// positions and completions on the runtime clock; a backend only makes the noise.
#include <memory>

namespace rt {

class Sound;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // "sdl", "silent": for diagnostics.
    virtual const char* name() const = 0;
    // Starts the sound at startMs, played loops times from there; returns a voice id, or -1
    // when no channel is free.
    virtual int startVoice(const std::shared_ptr<const Sound>& sound, double startMs, int loops, double volume) = 0;
    virtual void setVoiceVolume(int voice, double volume) = 0;
    // Halts a voice at once.
    virtual void stopVoice(int voice) = 0;
    // The mixer has counted the voice to its end: let what is still buffered play out, then
    // free the voice.
    virtual void finishVoice(int voice) = 0;
    // Called once per mixer step for housekeeping.
    virtual void update() {}
};

}  // namespace rt
