/*
 * Exercises the bitmap from pixel access and clipped copies through PNG, JPEG and GIF coding to
 * the refusal of bad input. Most cases build a small picture in memory, encode it, decode it again
 * and compare pixels written as 0xAARRGGBB. Failure cases catch the Error and look for the file
 * name or the reason in its message, because callers see nothing else of the cause. Size limits
 * are tested exactly at the bound and just past it.
 */
#include "runtime/data/Bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/base/Error.h"
#include "runtime/display/ImageDecoder.h"
#include "support/Pictures.h"
#include "support/TempDir.h"

namespace rt {
namespace {

// Gives a 5 x 3 picture of 15 pixels, a count the pixel-limit test below relies on. Its set pixels
// have alpha 0xFF, 0x80 and 0x01; going through premultiplied colour would wipe out the 02 03 04
// of the last one, so an exact comparison reveals such a loss.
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
    // A finished write must leave no temporary sibling next to the picture.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(BitmapTest, JpegDecodesToTheSameSizeAndRoughlyTheSameColour) {
    Bitmap red(16, 16, 0xFFFF0000);
    const Bitmap decoded = Bitmap::decode(red.encodeJpeg(90), "red.jpg");
    ASSERT_EQ(decoded.width(), 16);
    const uint32_t p = decoded.getPixel(8, 8);
    // JPEG is lossy, so the channels are held to a range, red above 240 and green below 16, where
    // the PNG test demands equality.
    EXPECT_GT((p >> 16) & 0xFF, 0xF0u);
    EXPECT_LT((p >> 8) & 0xFF, 0x10u);
}

TEST(BitmapTest, MalformedOrMissingFilesAreErrorsNamingTheFile) {
    test::TempDir dir;
    const std::string truncated = dir.file("truncated.png");
    const auto png = sample().encodePng();
    // The PNG signature takes 8 bytes and the IHDR chunk 25, so 40 bytes keep a valid header and
    // break off inside the following chunk.
    writeBytes(truncated, std::string(png.begin(), png.begin() + 40));
    const std::string garbage = dir.file("garbage.png");
    // The signature is correct, so the failure has to come from what follows it and not from
    // format detection.
    writeBytes(garbage, "\x89PNG\r\n\x1a\nnot really a png at all");
    const std::string empty = dir.file("empty.png");
    writeBytes(empty, "");
    // The last path is never written, so a file that cannot be opened is held to the same message
    // rule as one that cannot be decoded.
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
        // The signature is followed by the IHDR length, 13, and the chunk type; width and height
        // are then appended most significant byte first, as PNG stores them.
        std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
        // Bit depth 8 and colour type 6 (RGBA) with three zero method fields complete the 13
        // bytes; the last four zeros fill the place of the checksum, which is not computed.
        for (uint8_t b : {8, 6, 0, 0, 0, 0, 0, 0, 0}) png.push_back(b);
        return png;
    };
    struct Case {
        uint32_t w, h;
        DecodeLimits limits;
    };
    // The first case must fail under the default limits. The second is a single column wider than
    // 4096 x 4096, which pins the stricter bound for downloads.
    for (const Case& c : {Case{20000, 20000, DecodeLimits{}}, Case{4097, 4096, ImageDecoder::downloadLimits()}}) {
        try {
            Bitmap::decode(header(c.w, c.h), "huge.png", c.limits);
            ADD_FAILURE() << c.w << " x " << c.h << " was decoded";
        } catch (const Error& e) {
            EXPECT_NE(e.message().find("too large"), std::string::npos) << e.message();
        }
    }
    const auto small = sample().encodePng();
    // The pixel limit is inclusive: 5 x 3 = 15 passes with a limit of 15 and throws with 14, while
    // both side limits are far away.
    EXPECT_EQ(Bitmap::decode(small, "small.png", DecodeLimits{1 << 14, 1 << 14, 15}).width(), 5);
    EXPECT_THROW(Bitmap::decode(small, "small.png", DecodeLimits{1 << 14, 1 << 14, 14}), Error);
}

TEST(BitmapTest, PixelAccessAndCopiesAreClippedToTheBitmap) {
    Bitmap b(4, 4, 0xFF000000);
    EXPECT_EQ(b.getPixel(-1, 0), 0u);
    EXPECT_EQ(b.getPixel(4, 0), 0u);
    b.setPixel(9, 9, 0xFFFFFFFF);  // ignored
    // The rectangle reaches to 12 on both axes, but only columns and rows 2 to 3 exist, so pixel
    // (1, 1) stays black.
    b.fillRect(2, 2, 10, 10, 0xFF00FF00);
    EXPECT_EQ(b.getPixel(3, 3), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel(1, 1), 0xFF000000u);

    Bitmap dst(3, 3, 0);
    dst.copyPixels(b, 1, 1, 10, 10, 1, 1);  // source (1..3) onto destination (1..2)
    EXPECT_EQ(dst.getPixel(0, 0), 0u);
    EXPECT_EQ(dst.getPixel(1, 1), 0xFF000000u);
    EXPECT_EQ(dst.getPixel(2, 2), 0xFF00FF00u);
    // Pixel (1, 1) is both a source and a destination here. It must be read before it is
    // overwritten, or (0, 0) would end up green instead of black.
    dst.copyPixels(dst, 1, 1, 2, 2, 0, 0);  // onto itself, overlapping
    EXPECT_EQ(dst.getPixel(0, 0), 0xFF000000u);
    EXPECT_EQ(dst.getPixel(1, 1), 0xFF00FF00u);

    EXPECT_THROW(Bitmap(-1, 2), ArgumentError);
    // A default-constructed bitmap has nothing to encode, which is reported as an error and not as
    // an empty file.
    EXPECT_THROW(Bitmap().encodePng(), Error);
}

TEST(BitmapTest, AGifGivesItsFirstFrameAndHeadersTellFormatAndSize) {
    const auto gif = test::gifOfFrames(3, 2, {0xFF0000, 0x0000FF});
    const Bitmap first = Bitmap::decode(gif, "two.gif");
    ASSERT_EQ(first.width(), 3);
    ASSERT_EQ(first.height(), 2);
    // The GIF colours carry no alpha, so the decoded pixel comes out fully opaque.
    EXPECT_EQ(first.getPixel(2, 1), 0xFFFF0000u);

    struct Case {
        std::vector<uint8_t> bytes;
        ImageHeader header;
    };
    // Unrecognised and empty bytes are no error for readHeader: they give an empty format and a
    // size of 0 x 0.
    const Case cases[] = {
        {gif, {"gif", 3, 2}},
        {sample().encodePng(), {"png", 5, 3}},
        {Bitmap(7, 4, 0xFF00FF00).encodeJpeg(), {"jpeg", 7, 4}},
        {{'n', 'o', 'p', 'e'}, {"", 0, 0}},
        {{}, {"", 0, 0}},
    };
    for (const Case& c : cases) {
        const ImageHeader h = Bitmap::readHeader(c.bytes);
        EXPECT_EQ(h.format, c.header.format);
        EXPECT_EQ(h.width, c.header.width);
        EXPECT_EQ(h.height, c.header.height);
    }
}

// A hostile picture may claim a huge size in its header or carry image data that inflates far
// beyond what its size needs; neither may reach the allocator.
TEST(BitmapTest, PicturesBeyondTheLimitsAreRefusedBeforeTheirPixelsAreDecoded) {
    // Sides up to 64 and at most 2048 pixels. A 64 x 64 picture meets both side limits yet has
    // 4096 pixels, so it fails on the pixel count alone.
    const DecodeLimits small{64, 64, 64 * 32};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // The data sizes follow the PNG row layout, one filter byte plus four bytes per pixel: 65 * 4
    // + 1 for a row of 65, and 5 for a row of one.
    const Case cases[] = {
        {"too wide", test::pngWithImageData(65, 1, 65 * 4 + 1), "too large"},
        {"too tall", test::pngWithImageData(1, 65, 65 * 5), "too large"},
        {"too many pixels", test::pngWithImageData(64, 64, 64 * 257), "too large"},
        {"a claimed 1e9 x 1e9", test::pngWithImageData(1000000000, 1000000000, 10), "large"},
        // 1 x 1 pixels whose data inflates to 2 MB: cut off at the reader's allocation bound.
        {"inflating data", test::pngWithImageData(1, 1, 2 << 20), "memory"},
    };
    for (const Case& c : cases) {
        try {
            Bitmap::decode(c.bytes, "hostile.png", small);
            ADD_FAILURE() << c.what << " was decoded";
        } catch (const Error& e) {
            EXPECT_NE(e.message().find(c.reason), std::string::npos) << c.what << ": " << e.message();
            EXPECT_NE(e.message().find("hostile.png"), std::string::npos) << e.message();
        }
    }
    // Within the limits the same kinds of file decode.
    EXPECT_EQ(Bitmap::decode(test::pngWithImageData(64, 32, 32 * (64 * 4 + 1)), "fine.png", small).width(), 64);
    EXPECT_EQ(Bitmap::decode(test::pngWithImageData(1, 1, 5), "one.png", small).getPixel(0, 0), 0u);
}

}  // namespace
}  // namespace rt
