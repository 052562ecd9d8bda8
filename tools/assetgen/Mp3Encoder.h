#pragma once
// Encodes 16-bit stereo samples to an MP3 file image with libmp3lame, including the LAME tag
// that lets decoders drop the encoder's delay and padding (so loops stay seamless).
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class Mp3Encoder {
public:
    // Throws std::runtime_error when the encoder refuses the input.
    static std::string encode(const std::vector<int16_t>& stereo, int sampleRate = 44100, int kbps = 128);
};

}  // namespace assetgen
