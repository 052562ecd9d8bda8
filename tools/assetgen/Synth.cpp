/*
 * Tones are added into one mono buffer of doubles that grows as needed, and melody is a run of
 * tone calls. Sums may exceed 1 there, because levels are only brought into range when
 * renderStereo makes the 16-bit samples. Rendering leaves the buffer unchanged, so more can be
 * mixed in afterwards.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assetgen {

Synth::Synth(int sampleRate) : sampleRate_(sampleRate) {}

void Synth::tone(double startSec, double durationSec, double hz, double gain, Wave wave, const Envelope& env,
                 double endHz) {
    if (durationSec <= 0 || gain == 0) return;
    auto first = static_cast<size_t>(std::llround(startSec * sampleRate_));
    auto count = static_cast<size_t>(std::llround(durationSec * sampleRate_));
    if (mix_.size() < first + count) mix_.resize(first + count, 0.0);
    double phase = 0;
    // A release longer than the note starts at once and below full level: 0.03 s with a release of
    // 0.06 begins at half.
    double releaseStart = std::max(0.0, durationSec - env.release);
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / sampleRate_;
        double level;
        // Zero attack or decay fails its test, so neither division sees a zero.
        if (t < env.attack) level = t / env.attack;
        else if (t < env.attack + env.decay) level = 1 - (1 - env.sustain) * (t - env.attack) / env.decay;
        else level = env.sustain;
        if (t >= releaseStart && env.release > 0) level *= std::max(0.0, (durationSec - t) / env.release);
        double f = endHz > 0 ? hz + (endHz - hz) * t / durationSec : hz;
        // Summing the phase per sample keeps a slide smooth; hz times t would overshoot endHz. The
        // wrap to 0..1 is what the shapes below expect.
        phase += f / sampleRate_;
        phase -= std::floor(phase);
        double v = 0;
        switch (wave) {
        case Wave::Sine: v = std::sin(2 * std::numbers::pi * phase); break;
        case Wave::Square: v = phase < 0.5 ? 0.6 : -0.6; break;
        case Wave::Triangle: v = 4 * std::abs(phase - 0.5) - 1; break;
        case Wave::Saw: v = 0.7 * (2 * phase - 1); break;
        case Wave::Noise:
            // A fixed-seed generator keeps the output, and so the files, the same on every run.
            noiseState_ = noiseState_ * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^23 give 0 to just under 2, shifted to -1..1. The state
            // carries over, so the order of noise tones affects the output.
            v = static_cast<double>(noiseState_ >> 8) / static_cast<double>(1u << 23) - 1;
            break;
        }
        mix_[first + i] += v * level * gain;
    }
}

double Synth::melody(double startSec, const std::vector<Step>& steps, double beatSec, double gain, Wave wave,
                     const Envelope& env) {
    double t = startSec;
    for (const auto& [name, beats] : steps) {
        double d = beats * beatSec;
        // A rest only moves the time on, so one at the end does not lengthen the buffer; padTo
        // does.
        if (name != "R") tone(t, d, noteFrequency(name), gain, wave, env);
        t += d;
    }
    return t;
}

void Synth::padTo(double seconds) {
    auto n = static_cast<size_t>(std::llround(seconds * sampleRate_));
    if (mix_.size() < n) mix_.resize(n, 0.0);
}

double Synth::noteFrequency(const std::string& name) {
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note " + name);
    int n = semitones[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') ++n, ++i;
    else if (name[i] == 'b') --n, ++i;
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') throw std::invalid_argument("bad note " + name);
    int octave = name[i] - '0';
    // Semitones from A4: "C#5" gives 1 - 9 + 12 = 4, about 554.4 Hz.
    int fromA4 = n - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

double Synth::lengthSeconds() const { return static_cast<double>(mix_.size()) / sampleRate_; }

std::vector<int16_t> Synth::renderStereo(double peak) const {
    double loudest = 0;
    for (double v : mix_) loudest = std::max(loudest, std::abs(v));
    // Only ever turns down: a loudest value of 1.8 with peak 0.9 gives 0.5, while quieter sound
    // and silence keep 1.
    double scale = loudest > peak ? peak / loudest : 1.0;
    std::vector<int16_t> out;
    out.reserve(mix_.size() * 2);
    for (double v : mix_) {
        auto s = static_cast<int16_t>(std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767));
        out.push_back(s);
        out.push_back(s);
    }
    return out;
}

}  // namespace assetgen
