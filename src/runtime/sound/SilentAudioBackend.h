#pragma once
// An audio backend that plays nothing and records every voice: headless runs, machines without
// an audio device, and tests (which read what was played, and can run out of channels).
#include <string>
#include <vector>

#include "runtime/sound/AudioBackend.h"

namespace rt {

class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::string sound;  // the sound's name
        double startMs = 0;
        int loops = 1;
        double volume = 1;
        bool active = true;
        bool stopped = false;   // halted before its end
        bool finished = false;  // played to its end
    };

    explicit SilentAudioBackend(int maxVoices = 32) : maxVoices_(maxVoices) {}
    const char* name() const override { return "silent"; }
    int startVoice(const std::shared_ptr<const Sound>& sound, double startMs, int loops, double volume) override;
    void setVoiceVolume(int voice, double volume) override;
    void stopVoice(int voice) override;
    void finishVoice(int voice) override;

    // Every voice ever started, by id.
    const std::vector<Voice>& voices() const { return voices_; }
    int numActive() const;
    void setMaxVoices(int n) { maxVoices_ = n; }

private:
    Voice* find(int voice);
    std::vector<Voice> voices_;
    int maxVoices_;
};

}  // namespace rt
