// The built-in sounds, synthesised and encoded to MP3: the runtime tests' three and the game's.
#include <string>

#include "GameSounds.h"
#include "Generators.h"
#include "Mp3Encoder.h"
#include "Synth.h"

namespace assetgen {

namespace {

using Wave = Synth::Wave;

// Exactly one second of A4 with soft edges: the reference for lengths and positions.
std::string testTone() {
    Synth s;
    s.tone(0, 1.0, 440, 0.6, Wave::Sine, {0.02, 0.0, 1.0, 0.02});
    s.padTo(1.0);
    return Mp3Encoder::encode(s.renderStereo());
}

// A two-second phrase whose end leads back into its start, for looping.
std::string testLoop() {
    Synth s;
    Synth::Envelope pluck{0.005, 0.12, 0.35, 0.06};
    s.melody(0, {{"C5", 1}, {"E5", 1}, {"G5", 1}, {"E5", 1}, {"F5", 1}, {"A5", 1}, {"G5", 1}, {"D5", 1}}, 0.25, 0.35,
             Wave::Triangle, pluck);
    s.melody(0, {{"C3", 2}, {"A2", 2}, {"F2", 2}, {"G2", 2}}, 0.25, 0.3, Wave::Sine, {0.01, 0.1, 0.6, 0.05});
    s.padTo(2.0);
    return Mp3Encoder::encode(s.renderStereo());
}

// A short rising chirp, like a button's push sound.
std::string testBlip() {
    Synth s;
    s.tone(0, 0.12, 660, 0.5, Wave::Square, {0.003, 0.03, 0.5, 0.04}, 1320);
    return Mp3Encoder::encode(s.renderStereo());
}

}  // namespace

void generateSounds(const Context& ctx) {
    writeIfChanged(ctx.outDir + "/sounds/test_tone.mp3", testTone());
    writeIfChanged(ctx.outDir + "/sounds/test_loop.mp3", testLoop());
    writeIfChanged(ctx.outDir + "/sounds/test_blip.mp3", testBlip());
    GameSounds::generate(ctx);
}

}  // namespace assetgen
