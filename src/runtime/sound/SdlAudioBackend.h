#pragma once
// The audio device through SDL2_mixer: each voice is a chunk on a mixer channel, so two music
// tracks overlap during a cross-fade. A start offset plays a chunk that begins inside the
// sound's decoded samples (no copy).
#include <memory>
#include <string>
#include <vector>

#include "runtime/sound/AudioBackend.h"

struct Mix_Chunk;

namespace rt {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the default audio device; null (with the reason in error) when there is none, as
    // on headless machines and in CI.
    static std::unique_ptr<SdlAudioBackend> open(std::string* error = nullptr);
    ~SdlAudioBackend() override;

    const char* name() const override { return "sdl"; }
    int startVoice(const std::shared_ptr<const Sound>& sound, double startMs, int loops, double volume) override;
    void setVoiceVolume(int voice, double volume) override;
    void stopVoice(int voice) override;
    void finishVoice(int voice) override;
    void update() override;

private:
    SdlAudioBackend() = default;
    struct Voice {
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<const Sound> sound;  // keeps the samples alive while the chunk plays
        bool draining = false;
    };
    void release(int channel);
    std::vector<Voice> voices_;
};

}  // namespace rt
