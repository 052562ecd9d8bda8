#pragma once
// The game's eight sounds (sounds/<file>.mp3): four looping tunes and four short effects,
// synthesised; a sound is re-encoded only when its samples change.
#include <string>
#include <vector>

#include "Generators.h"

namespace assetgen {

class GameSounds {
public:
    static void generate(const Context& ctx);
    // The samples (16-bit stereo at 44.1 kHz) of one sound by its file base name.
    static std::vector<int16_t> samples(const std::string& file);
};

}  // namespace assetgen
