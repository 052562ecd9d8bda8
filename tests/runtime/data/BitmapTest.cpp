#include "runtime/data/Bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/base/Error.h"
#include "support/TempDir.h"

namespace rt {
namespace {

Bitmap sample() {
    Bitmap b(5, 3, 0x00000000);
    b.setPixel(0, 0, 0xFFFF0000);
    b.setPixel(4, 2, 0x8000FF7F);
    b.setPixel(2, 1, 0x01020304);
    return b;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(BitmapTest, PngKeepsEveryPixelIncludingAlphaThroughEncodeAndDecode) {
    const Bitmap original = sample();
    const Bitmap decoded = Bitmap::decode(original.encodePng(), "sample.png");
    ASSERT_EQ(decoded.width(), 5);
    ASSERT_EQ(decoded.height(), 3);
    EXPECT_EQ(decoded.rgba(), original.rgba());
    EXPECT_EQ(decoded.getPixel(4, 2), 0x8000FF7Fu);

    test::TempDir dir;
    const std::string path = dir.file("shots/deep/out.png");  // folders are made on the way
    original.writePng(path);
    EXPECT_EQ(Bitmap::readFile(path).rgba(), original.rgba());
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(BitmapTest, JpegDecodesToTheSameSizeAndRoughlyTheSameColour) {
    Bitmap red(16, 16, 0xFFFF0000);
    const Bitmap decoded = Bitmap::decode(red.encodeJpeg(90), "red.jpg");
    ASSERT_EQ(decoded.width(), 16);
    const uint32_t p = decoded.getPixel(8, 8);
    EXPECT_GT((p >> 16) & 0xFF, 0xF0u);
    EXPECT_LT((p >> 8) & 0xFF, 0x10u);
}

TEST(BitmapTest, MalformedOrMissingFilesAreErrorsNamingTheFile) {
    test::TempDir dir;
    const std::string truncated = dir.file("truncated.png");
    const auto png = sample().encodePng();
    writeBytes(truncated, std::string(png.begin(), png.begin() + 40));
    const std::string garbage = dir.file("garbage.png");
    writeBytes(garbage, "\x89PNG\r\n\x1a\nnot really a png at all");
    const std::string empty = dir.file("empty.png");
    writeBytes(empty, "");
    for (const std::string& path : {truncated, garbage, empty, dir.file("missing.png")}) {
        try {
            Bitmap::readFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const Error& e) {
            EXPECT_NE(e.message().find(path), std::string::npos) << e.message();
        }
    }
}

TEST(BitmapTest, APictureDeclaringTooManyPixelsIsRefusedBeforeDecoding) {
    // A PNG whose header claims 20000 x 20000 pixels, with no pixel data behind it.
    auto header = [](uint32_t w, uint32_t h) {
        std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
        for (uint8_t b : {8, 6, 0, 0, 0, 0, 0, 0, 0}) png.push_back(b);
        return png;
    };
    struct Case {
        uint32_t w, h;
        int64_t maxPixels;
    };
    for (const Case& c : {Case{20000, 20000, Bitmap::MAX_PIXELS}, Case{4097, 4096, Bitmap::MAX_DOWNLOADED_PIXELS}}) {
        try {
            Bitmap::decode(header(c.w, c.h), "huge.png", c.maxPixels);
            ADD_FAILURE() << c.w << " x " << c.h << " was decoded";
        } catch (const Error& e) {
            EXPECT_NE(e.message().find("too large"), std::string::npos) << e.message();
        }
    }
    const auto small = sample().encodePng();
    EXPECT_EQ(Bitmap::decode(small, "small.png", 15).width(), 5);
    EXPECT_THROW(Bitmap::decode(small, "small.png", 14), Error);
}

TEST(BitmapTest, PixelAccessAndCopiesAreClippedToTheBitmap) {
    Bitmap b(4, 4, 0xFF000000);
    EXPECT_EQ(b.getPixel(-1, 0), 0u);
    EXPECT_EQ(b.getPixel(4, 0), 0u);
    b.setPixel(9, 9, 0xFFFFFFFF);  // ignored
    b.fillRect(2, 2, 10, 10, 0xFF00FF00);
    EXPECT_EQ(b.getPixel(3, 3), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel(1, 1), 0xFF000000u);

    Bitmap dst(3, 3, 0);
    dst.copyPixels(b, 1, 1, 10, 10, 1, 1);  // source (1..3) onto destination (1..2)
    EXPECT_EQ(dst.getPixel(0, 0), 0u);
    EXPECT_EQ(dst.getPixel(1, 1), 0xFF000000u);
    EXPECT_EQ(dst.getPixel(2, 2), 0xFF00FF00u);
    dst.copyPixels(dst, 1, 1, 2, 2, 0, 0);  // onto itself, overlapping
    EXPECT_EQ(dst.getPixel(0, 0), 0xFF000000u);
    EXPECT_EQ(dst.getPixel(1, 1), 0xFF00FF00u);

    EXPECT_THROW(Bitmap(-1, 2), ArgumentError);
    EXPECT_THROW(Bitmap().encodePng(), Error);
}

}  // namespace
}  // namespace rt
