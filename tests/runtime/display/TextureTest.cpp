/*
 * Checks textures as views on a shared base that holds the pixels. Views carry a region and a
 * scale, while disposal and the release of pixels act on the base and so show through every view
 * tested. Much of the code is about memory: pixels can be released and come back from a file, from
 * encoded bytes or from a callback, or be decoded only on first use. The tests follow that by
 * asking holdsPixels() before and after a read.
 */
#include "runtime/display/Texture.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/Image.h"
#include "support/TempDir.h"

namespace rt {
namespace {

TEST(TextureTest, RegionsAreMeasuredInPointsOfTheirScale) {
    Bitmap sheet(200, 100, 0xFF000000);
    sheet.setPixel(120, 40, 0x80112233);
    auto whole = Texture::fromBitmap(sheet, 2);
    EXPECT_DOUBLE_EQ(whole->width(), 100);
    EXPECT_DOUBLE_EQ(whole->height(), 50);
    EXPECT_EQ(whole->base()->pixelAt(120, 40), 0x80112233u);
    // x = 200 is one past the last column, and reading there gives 0 instead of failing.
    EXPECT_EQ(whole->base()->pixelAt(200, 0), 0u);

    // 20x10 points at (50, 15): pixels (100, 30) to (140, 50).
    auto sub = Texture::fromTexture(whole, {50, 15, 20, 10});
    EXPECT_EQ(sub->region(), (Rectangle{100, 30, 40, 20}));
    EXPECT_DOUBLE_EQ(sub->width(), 20);
    EXPECT_DOUBLE_EQ(sub->nativeWidth(), 40);
    EXPECT_EQ(sub->base(), whole->base());
    // These are fractions of the whole sheet: 100 / 200 and 30 / 100 for the near corner, 140 /
    // 200 and 50 / 100 for the far one.
    EXPECT_EQ(sub->uv(0, 0), (Point{0.5, 0.3}));
    EXPECT_EQ(sub->uv(1, 1), (Point{0.7, 0.5}));

    // A trimmed region reports its untrimmed size.
    auto trimmed = Texture::fromTexture(whole, {0, 0, 20, 10}, Rectangle{-5, -2, 30, 16});
    EXPECT_DOUBLE_EQ(trimmed->width(), 30);
    EXPECT_DOUBLE_EQ(trimmed->height(), 16);
    EXPECT_DOUBLE_EQ(trimmed->regionWidth(), 20);
}

TEST(TextureTest, DisposingTheSheetReachesEveryViewAndDrawsNothingAfterwards) {
    auto whole = Texture::fromColor(10, 10, 0xFFFF0000);
    auto sub = Texture::fromTexture(whole, {0, 0, 5, 5});
    EXPECT_NE(whole->base()->id(), Texture::fromColor(1, 1, 0)->base()->id());
    // Disposing any view disposes the shared base, so the sheet must not be needed elsewhere when
    // a part of it is disposed.
    sub->dispose();
    EXPECT_TRUE(whole->isDisposed());
    EXPECT_TRUE(whole->base()->pixels().empty());
    EXPECT_EQ(whole->base()->pixelAt(0, 0), 0u);
}

TEST(TextureTest, ReleasedPixelsComeBackFromTheirSourceOrNotAtAll) {
    Bitmap picture(6, 4, 0xFF102030);
    picture.setPixel(5, 3, 0xFFA0B0C0);
    test::TempDir dir;
    const std::string path = dir.file("sheet.png");
    picture.writePng(path);

    auto fromFile = Texture::fromFile(path);
    auto fromBytes = Texture::fromBytes(picture.encodePng(), "sheet.png");
    auto fromBitmap = Texture::fromBitmap(picture);
    for (const auto& t : {fromFile, fromBytes, fromBitmap}) t->base()->releasePixels();
    EXPECT_FALSE(fromFile->base()->holdsPixels());
    EXPECT_FALSE(fromBytes->base()->holdsPixels());
    // A texture made from a bitmap has no source to decode again, so a release leaves its pixels
    // in place.
    EXPECT_TRUE(fromBitmap->base()->holdsPixels());
    for (const auto& t : {fromFile, fromBytes, fromBitmap}) {
        // Reading a pixel is enough to bring released pixels back.
        EXPECT_EQ(t->base()->pixelAt(5, 3), 0xFFA0B0C0u);
        EXPECT_EQ(t->base()->pixels(), picture.rgba());
    }

    // The file replaced by a picture of another size: nothing is read past the new pixels.
    fromFile->base()->releasePixels();
    Bitmap(3, 3, 0xFFFFFFFF).writePng(path);
    // The new picture is 3 x 3 where the texture was made as 6 x 4, so the reload is refused and
    // the texture reads as blank.
    EXPECT_TRUE(fromFile->base()->pixels().empty());
    EXPECT_EQ(fromFile->base()->pixelAt(0, 0), 0u);
    // Disposed: released for good.
    fromBytes->dispose();
    EXPECT_TRUE(fromBytes->base()->pixels().empty());
    EXPECT_THROW(Texture::fromBytes({1, 2, 3}, "broken.png"), Error);
}

// Sheets that keep no bytes: the source gives them again after a release, and a deferred sheet
// is decoded only when its pixels are first wanted; its size is known before.
TEST(TextureTest, SheetsFromAByteSourceOrDeferredDecodeOnlyWhenTheirPixelsAreWanted) {
    Bitmap picture(6, 4, 0xFF102030);
    picture.setPixel(5, 3, 0xFFA0B0C0);
    const std::vector<uint8_t> png = picture.encodePng();
    int asked = 0;
    // Counts how often the source is asked, which shows when decoding really happens.
    const auto again = [&] {
        ++asked;
        return png;
    };
    auto reread = Texture::fromBytes(png, "sheet.png", 2, again);
    // The bytes passed in were decoded at once, so the callback is not needed until after a
    // release. At scale 2 the 6 pixels measure 3 points.
    EXPECT_TRUE(reread->base()->holdsPixels());
    EXPECT_DOUBLE_EQ(reread->width(), 3);
    reread->base()->releasePixels();
    EXPECT_FALSE(reread->base()->holdsPixels());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(reread->base()->pixelAt(5, 3), 0xFFA0B0C0u);
    EXPECT_EQ(asked, 1);

    test::TempDir dir;
    const std::string path = dir.file("page.png");
    picture.writePng(path);
    for (const auto& deferred : {Texture::fromBytesDeferred(png, "page.png", 1, again), Texture::fromFileDeferred(path)}) {
        EXPECT_FALSE(deferred->base()->holdsPixels());
        EXPECT_EQ(deferred->base()->width(), 6);
        EXPECT_EQ(deferred->base()->height(), 4);
        // Asking for the pixels triggers the decoding; asking for the size above did not.
        EXPECT_EQ(deferred->base()->pixels(), picture.rgba());
        EXPECT_TRUE(deferred->base()->holdsPixels());
    }
    // One more than before: of the two deferred sheets only the one made from bytes uses the
    // callback, the other reads its file.
    EXPECT_EQ(asked, 2);

    // Bytes that are no picture fail at once; a source that fails later leaves the sheet blank.
    EXPECT_THROW(Texture::fromBytesDeferred({1, 2, 3}, "broken.png", 1, again), Error);
    EXPECT_THROW(Texture::fromFileDeferred(dir.file("none.png")), Error);
    // The bytes given here are a valid picture, so creation succeeds, and the error appears only
    // when the callback is asked for the pixels. It does not reach the caller.
    auto failing = Texture::fromBytesDeferred(png, "gone.png", 1, []() -> std::vector<uint8_t> { throw Error("gone"); });
    EXPECT_TRUE(failing->base()->pixels().empty());
    EXPECT_EQ(failing->base()->pixelAt(0, 0), 0u);
}

TEST(TextureTest, MissingFilesAndBadArgumentsAreErrors) {
    EXPECT_THROW(Texture::fromFile("/nonexistent/sheet.png"), Error);
    EXPECT_THROW(Texture::fromTexture(nullptr, {0, 0, 1, 1}), ArgumentError);
    // The last argument is the scale, and zero is refused.
    EXPECT_THROW(Texture::fromColor(1, 1, 0, 0), ArgumentError);
    EXPECT_THROW(Image(nullptr), ArgumentError);
}

}  // namespace
}  // namespace rt
