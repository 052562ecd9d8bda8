/*
 * Checks how sounds are made from raw samples, from bytes and from files, and which error each
 * kind of bad input raises. The decoding tests compare generated MP3 files with known frame
 * counts, pitch and loudness, so those files must have been built beforehand.
 */
#include "runtime/sound/Sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "support/TempDir.h"

namespace {

TEST(SoundTest, LengthComesFromTheSamples) {
    auto s = rt::Sound::fromSamples(std::vector<int16_t>(44100 * 2), "one second");
    EXPECT_DOUBLE_EQ(s->length(), 1000);
    EXPECT_EQ(s->name(), "one second");
    // Three samples cannot be split into stereo pairs.
    EXPECT_THROW(rt::Sound::fromSamples(std::vector<int16_t>(3)), rt::ArgumentError);
}

TEST(SoundTest, BytesWithoutAudioAreAnIOError) {
    const std::vector<std::vector<uint8_t>> inputs = {
        {},
        {'n', 'o', 't', ' ', 'a', 'n', ' ', 'm', 'p', '3'},
        std::vector<uint8_t>(4096, 0),
        {0xFF, 0xFB, 0x90, 0x00},  // a frame header and nothing after it
    };
    for (const auto& bytes : inputs) EXPECT_THROW(rt::Sound::fromBytes(bytes, "bad"), rt::IOError);
}

TEST(SoundTest, MissingOrUnreadableFilesAreAnIOError) {
    rt::test::TempDir dir;
    EXPECT_THROW(rt::Sound::fromFile(dir.file("missing.mp3")), rt::IOError);
    std::ofstream(dir.file("text.mp3")) << "hello";
    EXPECT_THROW(rt::Sound::fromFile(dir.file("text.mp3")), rt::IOError);
    EXPECT_THROW(rt::Sound::fromFile(dir.path()), rt::IOError);
}

// The generated reference tone: one second of A4 at 0.6 of full scale.
TEST(SoundTest, DecodesTheGeneratedToneToItsExactLengthAndPitch) {
    auto s = rt::Sound::fromFile(std::string(PURRLOFT_BUILD_ASSET_DIR) + "/sounds/test_tone.mp3");
    // The encoder's delay and padding are dropped, so a loop has no gap.
    EXPECT_EQ(s->frameCount(), 44100u);
    EXPECT_NEAR(s->length(), 1000, 1e-9);
    const auto& pcm = s->samples();
    int crossings = 0;
    double sumSquares = 0;
    // Skips 4410 frames, or 100 ms, at each end. Starting above zero also keeps the look back at
    // the previous frame in range.
    size_t from = 4410, to = 44100 - 4410;  // away from the soft edges
    for (size_t f = from; f < to; ++f) {
        int16_t left = pcm[f * 2], previous = pcm[(f - 1) * 2];
        if (left != pcm[f * 2 + 1]) {
            ADD_FAILURE() << "the channels differ at frame " << f;
            break;
        }
        // Counts sign changes, of which a sine has two per cycle: 440 Hz gives the 880 per second
        // expected below.
        if ((previous < 0) != (left < 0)) ++crossings;
        sumSquares += static_cast<double>(left) * left;
    }
    double seconds = static_cast<double>(to - from) / 44100;
    EXPECT_NEAR(crossings / seconds, 880, 10);
    double rms = std::sqrt(sumSquares / static_cast<double>(to - from)) / 32767;
    // The RMS of a sine is its peak divided by the square root of two, here about 0.424 of full
    // scale.
    EXPECT_NEAR(rms, 0.6 / std::sqrt(2.0), 0.03);
}

TEST(SoundTest, GeneratedLoopAndBlipDecode) {
    const std::string dir = std::string(PURRLOFT_BUILD_ASSET_DIR) + "/sounds/";
    // Two seconds at 44100 frames each, with no encoder padding left over.
    EXPECT_EQ(rt::Sound::fromFile(dir + "test_loop.mp3")->frameCount(), 88200u);
    auto blip = rt::Sound::fromFile(dir + "test_blip.mp3");
    EXPECT_NEAR(blip->length(), 120, 1);
}

}  // namespace
