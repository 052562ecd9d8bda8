#include "runtime/sound/Sound.h"

#include <gtest/gtest.h>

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

}  // namespace
