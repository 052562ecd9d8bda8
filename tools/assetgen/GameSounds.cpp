/*
 * Synthesises the built-in tunes and effects from note lists and writes them as MP3 files, leaving
 * out the encoding when nothing has changed. Control enters at generate, which walks the catalogue
 * and asks samples for the PCM behind a file name; samples picks the builder for that name. A
 * builder places notes on its own local Synth, pads a tune to its loop length and renders to
 * stereo. The hash of that PCM goes into the stamp, so synthesis runs on every call and the
 * samples themselves decide whether encoding can be skipped.
 */
#include "GameSounds.h"

#include <stdexcept>
#include <string_view>

#include "Catalogue.h"
#include "Mp3Encoder.h"
#include "OutputStamp.h"
#include "Synth.h"

namespace assetgen {

namespace {

using Wave = Synth::Wave;
using Steps = std::vector<Synth::Step>;

// Goes into every sound's stamp beside the sample hash, so a new value changes the stamps even
// where the samples stay the same, as after a change to the encoding.
constexpr const char* kFormatVersion = "game-sound-1";

// Shared note shapes: PLUCK carries the main melody, SOFT the basses and the waltz chords, PAD the
// waltz melody, HIT the hats. Changing one alters the samples, and so the hash, of the tunes that
// use it.
const Synth::Envelope PLUCK{0.005, 0.1, 0.45, 0.05};
const Synth::Envelope SOFT{0.02, 0.15, 0.6, 0.08};
const Synth::Envelope PAD{0.08, 0.2, 0.7, 0.15};
const Synth::Envelope HIT{0.001, 0.03, 0.0, 0.02};

// Root and fifth of each bar, a note per beat.
void walkingBass(Synth& s, const std::vector<std::string>& roots, const std::vector<std::string>& fifths,
                 int beatsPerBar, double beatSec, double gain) {
    // The clock runs on across bars. Even beats take the root and odd beats the fifth, so a
    // four-beat bar of C3 and G3 plays C3 G3 C3 G3. The bar count comes from roots, so fifths
    // needs at least as many entries.
    double t = 0;
    for (size_t bar = 0; bar < roots.size(); ++bar)
        for (int b = 0; b < beatsPerBar; ++b, t += beatSec)
            s.tone(t, beatSec, Synth::noteFrequency(b % 2 == 0 ? roots[bar] : fifths[bar]), gain, Wave::Sine, SOFT);
}

// A hit is placed only if its 0.03 s fit before length, so nothing spills over the loop point: 16
// s in steps of 0.25 s give 64 hits, the last at 15.75 s.
void hats(Synth& s, double length, double every, double gain) {
    for (double t = 0; t + 0.03 <= length; t += every) s.tone(t, 0.03, 8000, gain, Wave::Noise, HIT);
}

std::vector<int16_t> mainTune() {
    Synth s;
    const double beat = 0.25;  // eighth notes; eight bars of two seconds
    s.melody(0,
             {{"E5", 1}, {"G5", 1}, {"C6", 2}, {"G5", 1}, {"E5", 1}, {"G5", 2},
              {"F5", 1}, {"A5", 1}, {"C6", 2}, {"A5", 1}, {"F5", 1}, {"A5", 2},
              {"G5", 1}, {"B5", 1}, {"D6", 2}, {"B5", 1}, {"G5", 1}, {"F5", 1}, {"E5", 1},
              {"D5", 2}, {"E5", 1}, {"F5", 1}, {"E5", 2}, {"R", 2},
              {"E5", 1}, {"G5", 1}, {"C6", 2}, {"D6", 1}, {"C6", 1}, {"B5", 1}, {"A5", 1},
              {"A5", 1}, {"F5", 1}, {"A5", 2}, {"G5", 1}, {"F5", 1}, {"E5", 1}, {"D5", 1},
              {"E5", 1}, {"G5", 1}, {"F5", 1}, {"D5", 1}, {"C5", 1}, {"D5", 1}, {"E5", 1}, {"G5", 1},
              {"C5", 4}, {"R", 4}},
             beat, 0.32, Wave::Triangle, PLUCK);
    walkingBass(s, {"C3", "F3", "G3", "G3", "C3", "F3", "G3", "C3"}, {"G3", "C4", "D4", "D4", "G3", "C4", "D4", "G3"}, 4,
                0.5, 0.26);
    hats(s, 16, 0.25, 0.04);
    // The melody's 64 steps, the 32 bass notes and this padding agree on 16 s; a change to one
    // must be carried to the others or the loop point shifts.
    s.padTo(16);
    return s.renderStereo();
}

std::vector<int16_t> kurageTune() {
    Synth s;
    const double beat = 0.28;
    s.melody(0,
             {{"A4", 1}, {"C5", 1}, {"E5", 1}, {"C5", 1}, {"D5", 1}, {"E5", 1}, {"C5", 2},
              {"B4", 1}, {"D5", 1}, {"F5", 1}, {"D5", 1}, {"E5", 2}, {"R", 2},
              {"A4", 1}, {"C5", 1}, {"E5", 1}, {"A5", 1}, {"G5", 1}, {"E5", 1}, {"D5", 1}, {"C5", 1},
              {"B4", 2}, {"G#4", 2}, {"A4", 2}, {"R", 2},
              {"E5", 1}, {"D5", 1}, {"C5", 1}, {"B4", 1}, {"A4", 1}, {"B4", 1}, {"C5", 2},
              {"D5", 1}, {"C5", 1}, {"B4", 1}, {"A4", 1}, {"G#4", 2}, {"E4", 2},
              {"A4", 1}, {"C5", 1}, {"E5", 1}, {"C5", 1}, {"F5", 1}, {"E5", 1}, {"D5", 1}, {"B4", 1},
              {"A4", 4}, {"R", 4}},
             beat, 0.22, Wave::Square, {0.004, 0.06, 0.35, 0.04});
    walkingBass(s, {"A2", "D3", "A2", "E2", "A2", "D3", "E2", "A2"}, {"E3", "A3", "E3", "B2", "E3", "A3", "B2", "E3"}, 4,
                beat * 2, 0.3);
    // 64 melody steps of 0.28 s and 32 bass notes of 0.56 s both come to 17.92 s.
    s.padTo(beat * 64);
    return s.renderStereo();
}

std::vector<int16_t> hardRock() {
    Synth s;
    const double beat = 1.0 / 6;  // eighths at 180 beats a minute; four bars of 8/6 s
    const char* riff[] = {"E2", "E2", "G2", "E2", "A2", "E2", "G2", "D2"};
    double t = 0;
    // Six passes over the eight-note riff make 48 eighths, or 8 s, which matches the 48 steps of
    // the melody below.
    for (int bar = 0; bar < 6; ++bar)
        for (const char* root : riff) {
            const double f = Synth::noteFrequency(root);
            s.tone(t, beat, f, 0.22, Wave::Saw, {0.002, 0.05, 0.6, 0.02});
            // Three halves of the root's frequency is a pure fifth: E2 at about 82.4 Hz is joined
            // by about 123.6 Hz.
            s.tone(t, beat, f * 1.5, 0.16, Wave::Saw, {0.002, 0.05, 0.6, 0.02});
            t += beat;
        }
    const double length = t;
    s.melody(0,
             {{"E5", 1}, {"G5", 1}, {"A5", 1}, {"B5", 1}, {"D6", 2}, {"B5", 2},
              {"A5", 1}, {"G5", 1}, {"E5", 1}, {"G5", 1}, {"A5", 4},
              {"E5", 1}, {"G5", 1}, {"A5", 1}, {"B5", 1}, {"E6", 2}, {"D6", 2},
              {"B5", 1}, {"A5", 1}, {"G5", 1}, {"A5", 1}, {"B5", 4},
              {"G5", 2}, {"A5", 2}, {"B5", 2}, {"D6", 2}, {"E6", 8}},
             beat, 0.16, Wave::Square, {0.003, 0.05, 0.7, 0.03});
    for (double b = 0; b + 0.15 <= length; b += beat * 2) {
        // b is a running sum, so the quotient may land just under a whole number; adding 0.5
        // before truncating keeps the beat index right.
        const bool back = static_cast<int>(b / (beat * 2) + 0.5) % 2 == 1;
        if (back) s.tone(b, 0.12, 3000, 0.2, Wave::Noise, {0.001, 0.05, 0.2, 0.05});
        else s.tone(b, 0.14, 90, 0.45, Wave::Sine, {0.001, 0.06, 0.3, 0.05}, 45);
    }
    hats(s, length, beat, 0.05);
    s.padTo(length);
    return s.renderStereo();
}

std::vector<int16_t> endingWaltz() {
    Synth s;
    const double beat = 0.45;  // sixteen bars of three beats
    s.melody(0,
             {{"C5", 2}, {"E5", 1}, {"G5", 2}, {"E5", 1}, {"F5", 2}, {"A5", 1}, {"G5", 3},
              {"E5", 2}, {"G5", 1}, {"C6", 2}, {"B5", 1}, {"A5", 2}, {"F5", 1}, {"G5", 3},
              {"A5", 2}, {"G5", 1}, {"F5", 2}, {"E5", 1}, {"D5", 2}, {"F5", 1}, {"E5", 3},
              {"C5", 2}, {"E5", 1}, {"D5", 2}, {"B4", 1}, {"C5", 3}, {"R", 3}},
             beat, 0.3, Wave::Sine, PAD);
    const char* roots[] = {"C3", "C3", "F3", "G3", "C3", "C3", "F3", "G3", "F3", "C3", "G3", "C3", "C3", "G3", "C3", "C3"};
    const char* thirds[] = {"E4", "E4", "A4", "B3", "E4", "E4", "A4", "B3", "A4", "E4", "B3", "E4", "E4", "B3", "E4", "E4"};
    double t = 0;
    // Sixteen bars of three beats are 48 beats, or 21.6 s, the length of the melody; both chord
    // tables need an entry for each bar.
    for (int bar = 0; bar < 16; ++bar, t += 3 * beat) {
        s.tone(t, beat, Synth::noteFrequency(roots[bar]), 0.25, Wave::Sine, SOFT);
        s.tone(t + beat, beat, Synth::noteFrequency(thirds[bar]), 0.1, Wave::Triangle, SOFT);
        s.tone(t + 2 * beat, beat, Synth::noteFrequency(thirds[bar]), 0.1, Wave::Triangle, SOFT);
    }
    s.padTo(48 * beat);
    return s.renderStereo();
}

std::vector<int16_t> glitter() {
    Synth s;
    const char* notes[] = {"C6", "E6", "G6", "C7", "E7"};
    // Starts lie 0.045 s apart while a note lasts 0.35 s, so the five notes ring over one another.
    for (int i = 0; i < 5; ++i) s.tone(i * 0.045, 0.35, Synth::noteFrequency(notes[i]), 0.3, Wave::Sine, {0.002, 0.08, 0.3, 0.2});
    s.tone(0.2, 0.35, 2637, 0.12, Wave::Triangle, {0.002, 0.05, 0.3, 0.25}, 3136);
    return s.renderStereo();
}

std::vector<int16_t> levelUp() {
    Synth s;
    s.melody(0, {{"C5", 1}, {"E5", 1}, {"G5", 1}, {"C6", 4}}, 0.09, 0.3, Wave::Square, {0.003, 0.05, 0.6, 0.06});
    s.melody(0, {{"E4", 1}, {"G4", 1}, {"C5", 1}, {"E5", 4}}, 0.09, 0.15, Wave::Triangle, {0.003, 0.05, 0.6, 0.06});
    return s.renderStereo();
}

std::vector<int16_t> buttonPush() {
    Synth s;
    s.tone(0, 0.07, 880, 0.45, Wave::Sine, {0.002, 0.02, 0.5, 0.03}, 1320);
    return s.renderStereo();
}

std::vector<int16_t> buttonPushStrong() {
    Synth s;
    s.tone(0, 0.07, 660, 0.45, Wave::Triangle, {0.002, 0.02, 0.7, 0.02});
    s.tone(0.07, 0.11, 990, 0.45, Wave::Triangle, {0.002, 0.03, 0.6, 0.05});
    return s.renderStereo();
}

std::string hashOf(const std::vector<int16_t>& samples) {
    return OutputStamp::hash(std::string_view(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t)));
}

}  // namespace

std::vector<int16_t> GameSounds::samples(const std::string& file) {
    if (file == "bgm_main") return mainTune();
    if (file == "bgm_kurage") return kurageTune();
    if (file == "bgm_fever") return hardRock();
    if (file == "bgm_ending") return endingWaltz();
    if (file == "se_kiran") return glitter();
    if (file == "se_lvup") return levelUp();
    if (file == "se_mouseover") return buttonPush();
    if (file == "se_nextmessage") return buttonPushStrong();
    throw std::runtime_error("no sound " + file);
}

void GameSounds::generate(const Context& ctx) {
    for (const auto& sound : Catalogue::sounds()) {
        const std::vector<int16_t> pcm = samples(sound.file);
        const std::string path = ctx.outDir + "/sounds/" + sound.file + ".mp3";
        const OutputStamp stamp(ctx.outDir, "sound_" + sound.file, std::string(kFormatVersion) + "|" + hashOf(pcm));
        if (stamp.isFresh({path})) continue;
        writeIfChanged(path, Mp3Encoder::encode(pcm));
        // Recorded after the write, so an exception from the encoder or the write leaves no new
        // stamp and the next run tries again.
        stamp.record();
    }
}

}  // namespace assetgen
