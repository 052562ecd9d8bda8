/*
 * Checks the base64 codec in both directions: known pairs, every byte value, and text that must be
 * refused. Decoding tolerates line breaks and absent padding, yet malformed input has to throw
 * rt::Error instead of yielding partial bytes.
 */
#include "runtime/data/Base64.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"

namespace {

using rt::Base64;
using Bytes = std::vector<uint8_t>;

TEST(Base64Test, EncodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(std::string_view(plain)), encoded);
        const Bytes decoded = Base64::decode(encoded);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), plain);
    }
    // The bits regroup into sextets 62, 63, 62, 63, so this covers the two symbols that the plain
    // words above never produce.
    EXPECT_EQ(Base64::encode(Bytes{0xFB, 0xFF, 0xBF}), "+/+/");
}

TEST(Base64Test, AllBytesRoundTrip) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    EXPECT_EQ(Base64::decode(Base64::encode(all)), all);
}

TEST(Base64Test, AcceptsWrappedAndUnpaddedText) {
    EXPECT_EQ(Base64::decode("Zm9v\r\nYmE"), (Bytes{'f', 'o', 'o', 'b', 'a'}));
    EXPECT_EQ(Base64::decode("Zg"), (Bytes{'f'}));
}

TEST(Base64Test, RejectsJunk) {
    // Covers a foreign symbol, data after padding, a lone leftover character (6 bits cannot fill a
    // byte), surplus or bare padding, the URL-safe alphabet and a non-ASCII byte.
    const char* cases[] = {"Zm9v!", "Zg=a", "Z", "Zm9vY", "Zg===", "=", "Zm-_", "Zm9v\x80"};
    for (const char* text : cases) EXPECT_THROW(Base64::decode(text), rt::Error) << text;
}

}  // namespace
