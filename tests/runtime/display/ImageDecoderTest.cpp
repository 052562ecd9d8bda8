/*
 * Follows pictures from encoded bytes to a bitmap and a texture, and the ways that can be refused.
 * Decoding has two stages: loadBytes() starts the work, and a later frame of the app delivers
 * either the complete signal or the error signal. The decode() helper walks through both stages
 * and checks in between that nothing was reported early. Misuse, by contrast, throws straight from
 * loadBytes(). A decoder needs a running HeadlessApp and a shared_ptr that owns it.
 */
#include "runtime/display/ImageDecoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/base/Error.h"
#include "support/HeadlessApp.h"
#include "support/Pictures.h"

namespace rt {
namespace {

// Counts both kinds of report, so that a test can tell one result from none, from two, or from one
// of each kind. The listeners write to it by reference, so it has to outlive their calls.
struct Outcome {
    int completes = 0;
    std::vector<std::string> errors;
};

// Starts a decoder with its listeners and lets the frame after the work deliver.
std::shared_ptr<ImageDecoder> decode(test::HeadlessApp& h, std::vector<uint8_t> bytes, Outcome& outcome,
                                     double scale = 1) {
    auto decoder = std::make_shared<ImageDecoder>();
    decoder->sigComplete().add([&outcome] { ++outcome.completes; });
    decoder->sigError().add([&outcome](const std::string& why) { outcome.errors.push_back(why); });
    decoder->loadBytes(std::move(bytes), scale);
    EXPECT_TRUE(decoder->isDecoding());
    EXPECT_EQ(outcome.completes + outcome.errors.size(), 0u) << "delivered inside the call";
    // Even with the work finished, the result is held back. Only stepFrame() hands it to the
    // listeners, and after that the decoder is no longer busy.
    decoder->finishWork();
    EXPECT_EQ(outcome.completes + outcome.errors.size(), 0u) << "delivered outside a frame";
    h.stepFrame();
    EXPECT_FALSE(decoder->isDecoding());
    return decoder;
}

TEST(ImageDecoderTest, PngJpegAndAGifsFirstFrameArriveOnTheNextFrameAsTextures) {
    test::HeadlessApp h;
    Bitmap png(5, 3, 0x00000000);
    png.setPixel(4, 2, 0x8000FF7F);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int width, height;
        uint32_t pixel;  // at (0, 0), give or take the JPEG's loss
    };
    // The GIF's frames differ in colour, so a green pixel can only have come from the first. Its
    // expected value carries full alpha, which the colours passed in do not.
    const Case cases[] = {
        {"png", png.encodePng(), 5, 3, 0x00000000},
        {"jpeg", Bitmap(16, 8, 0xFF0000FF).encodeJpeg(95), 16, 8, 0xFF0000FF},
        {"gif", test::gifOfFrames(4, 4, {0x00FF00, 0xFF0000, 0x0000FF}), 4, 4, 0xFF00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome outcome;
        auto decoder = decode(h, c.bytes, outcome, 2);
        ASSERT_EQ(outcome.completes, 1);
        EXPECT_TRUE(outcome.errors.empty());
        ASSERT_NE(decoder->bitmap(), nullptr);
        EXPECT_EQ(decoder->bitmap()->width(), c.width);
        EXPECT_EQ(decoder->bitmap()->height(), c.height);
        const uint32_t p = decoder->bitmap()->getPixel(0, 0);
        // Compares alpha, red, green and blue separately, each within 4 steps. As whole 32-bit
        // numbers, a small difference in a high channel would look enormous.
        for (int shift : {24, 16, 8, 0}) EXPECT_NEAR(int((p >> shift) & 0xFF), int((c.pixel >> shift) & 0xFF), 4);
        const TexturePtr texture = decoder->texture();
        ASSERT_NE(texture, nullptr);
        // Asking twice must give the same texture object, not a second one made from the bitmap.
        EXPECT_EQ(texture, decoder->texture());
        // The decoder was given scale 2, so the 5 pixel wide PNG is 2.5 units wide as a texture,
        // while its bitmap keeps all 5 pixels.
        EXPECT_DOUBLE_EQ(texture->width(), c.width / 2.0);
        // One more frame must not deliver the same result again.
        h.stepFrame();
        EXPECT_EQ(outcome.completes, 1);
    }
}

TEST(ImageDecoderTest, WhatIsNoPictureOrTooLargeFailsOnTheNextFrameWithItsReason) {
    test::HeadlessApp h;
    const auto png = Bitmap(8, 8, 0xFF112233).encodePng();
    // A BMP header the reader would understand, which a download may not bring.
    std::vector<uint8_t> bmp{'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0,
                             1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    bmp.resize(70, 0xFF);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // The shortened PNG keeps its signature, so it is recognised and fails later, in decoding.
    // 5000 x 10 is only 50,000 pixels, which shows that a long side alone is enough to be refused.
    // The last case is one row past 4096 x 4096.
    const Case cases[] = {
        {"text", {'<', 'h', 't', 'm', 'l', '>'}, "not a PNG, JPEG or GIF"},
        {"bmp", bmp, "not a PNG, JPEG or GIF"},
        {"cut short", std::vector<uint8_t>(png.begin(), png.begin() + 60), "Cannot decode"},
        {"claims 5000 x 10", test::pngWithImageData(5000, 10, 64), "too large"},
        {"claims 4096 x 4096 and one more row", test::pngWithImageData(4096, 4097, 64), "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome outcome;
        auto decoder = decode(h, c.bytes, outcome);
        EXPECT_EQ(outcome.completes, 0);
        ASSERT_EQ(outcome.errors.size(), 1u);
        // Searches for the reason inside the message, so the text around it may differ.
        EXPECT_NE(outcome.errors[0].find(c.reason), std::string::npos) << outcome.errors[0];
        EXPECT_EQ(decoder->bitmap(), nullptr);
        EXPECT_EQ(decoder->texture(), nullptr);
    }
}

TEST(ImageDecoderTest, RefusalsComeAtOnceAndADroppedDecoderReportsNothing) {
    {
        // The app lives only in this block. The last check of the test depends on it being gone.
        test::HeadlessApp h;
        auto decoder = std::make_shared<ImageDecoder>();
        // An empty load is refused without marking the decoder busy, which is why the valid load
        // that follows is accepted.
        EXPECT_THROW(decoder->loadBytes({}), ArgumentError);
        EXPECT_FALSE(decoder->isDecoding());
        decoder->loadBytes(Bitmap(2, 2, 0xFFFFFFFF).encodePng());
        // One load at a time: the first is still waiting for its frame.
        EXPECT_THROW(decoder->loadBytes(Bitmap(2, 2, 0xFFFFFFFF).encodePng()), IllegalOperationError);
        // This decoder sits on the stack and no shared_ptr owns it, so it is refused before the
        // bytes are looked at as a picture.
        ImageDecoder unshared;
        EXPECT_THROW(unshared.loadBytes({1, 2, 3}), IllegalOperationError);

        int told = 0;
        auto dropped = std::make_shared<ImageDecoder>();
        dropped->sigComplete().add([&told] { ++told; });
        dropped->loadBytes(Bitmap(64, 64, 0xFFFFFFFF).encodePng());
        // Drops the only owner while the work is pending. The frames that follow must not call its
        // listener.
        dropped.reset();
        h.stepFrames(2);
        EXPECT_EQ(told, 0);
    }
    EXPECT_THROW(std::make_shared<ImageDecoder>()->loadBytes({1, 2, 3}), IllegalOperationError);
}

}  // namespace
}  // namespace rt
