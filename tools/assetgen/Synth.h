#pragma once
// A small synthesiser for the built-in sounds: tones with envelopes and pitch slides mixed
// into a mono buffer, melodies written as note names, rendered to 16-bit stereo.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class Synth {
public:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    // Seconds for attack, decay and release; sustain is a level of 0 to 1. The release
    // falls inside the note's duration so notes never spill past their end.
    struct Envelope {
        double attack = 0.01;
        double decay = 0.05;
        double sustain = 0.7;
        double release = 0.05;
    };
    // One note of a melody: a name ("A4", "C#5", "Bb3"; "R" rests) and a length in beats.
    using Step = std::pair<std::string, double>;

    explicit Synth(int sampleRate = 44100);

    // Mixes one tone in; a positive endHz slides the pitch there over the tone.
    void tone(double startSec, double durationSec, double hz, double gain, Wave wave, const Envelope& env,
              double endHz = 0);
    // Mixes the steps in one after another; returns the time after the last one.
    double melody(double startSec, const std::vector<Step>& steps, double beatSec, double gain, Wave wave,
                  const Envelope& env);
    // Extends the sound with silence to at least that many seconds (exact loop lengths).
    void padTo(double seconds);
    // Frequency of a note name, equal temperament with A4 = 440 Hz; throws on a bad name.
    static double noteFrequency(const std::string& name);

    double lengthSeconds() const;
    int sampleRate() const { return sampleRate_; }
    // Interleaved stereo; the loudest peak is scaled to peak (0 to 1) when it would clip.
    std::vector<int16_t> renderStereo(double peak = 0.9) const;

private:
    int sampleRate_;
    std::vector<double> mix_;
    uint32_t noiseState_ = 0x12345678;
};

}  // namespace assetgen
