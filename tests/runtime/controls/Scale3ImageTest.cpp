/*
 * Checks how an image cut into three parts along one axis places its quads, and how the part sizes
 * are settled. One test compares quads with a table for both directions; the other reads the sizes
 * from the textures object, then builds an image to check its bounds and texture coordinates.
 */
#include "runtime/controls/Scale3Image.h"

#include <gtest/gtest.h>

#include "runtime/data/Bitmap.h"
#include "runtime/display/Texture.h"
#include "QuadRects.h"

namespace rt::controls {
namespace {

using test::QuadRect;
using test::quadRects;
using Direction = Scale3Textures::Direction;

TEST(Scale3ImageTest, OnlyTheMiddleStretchesAlongTheAxisAndTheEndsScaleAcrossIt) {
    auto along = Texture::fromBitmap(Bitmap(60, 20, 0xFFFFFFFF));  // ends of 20 and 30
    auto down = Texture::fromBitmap(Bitmap(20, 60, 0xFFFFFFFF));
    struct Case {
        TexturePtr texture;
        Direction direction;
        double w, h;
        std::vector<QuadRect> quads;
    };
    // In the second row the doubled height scales the ends to 40 and 60, leaving 20 for the
    // middle. At width 50 the ends fill everything; at 25 they halve to 10 and 15.
    const Case cases[] = {
        {along, Direction::HORIZONTAL, 120, 20, {{0, 0, 20, 20}, {20, 0, 90, 20}, {90, 0, 120, 20}}},
        {along, Direction::HORIZONTAL, 120, 40, {{0, 0, 40, 40}, {40, 0, 60, 40}, {60, 0, 120, 40}}},
        {along, Direction::HORIZONTAL, 50, 20, {{0, 0, 20, 20}, {20, 0, 50, 20}}},
        {along, Direction::HORIZONTAL, 25, 20, {{0, 0, 10, 20}, {10, 0, 25, 20}}},
        {down, Direction::VERTICAL, 20, 100, {{0, 0, 20, 20}, {0, 20, 20, 70}, {0, 70, 20, 100}}},
    };
    for (const Case& c : cases) {
        Scale3Image image(Scale3Textures(c.texture, 20, 10, c.direction), c.w, c.h);
        EXPECT_EQ(quadRects(image), c.quads) << c.w << " x " << c.h;
    }
}

TEST(Scale3ImageTest, TheThirdPartIsTheRestOfTheTexture) {
    auto texture = Texture::fromBitmap(Bitmap(61, 20));
    Scale3Textures box(texture, 47, 14);
    EXPECT_DOUBLE_EQ(box.thirdRegionSize(), 0);
    Scale3Textures wide(texture, 40, 100);
    // The first part takes 40 of 61, so the requested 100 is cut to 21.
    EXPECT_DOUBLE_EQ(wide.secondRegionSize(), 21);
    EXPECT_DOUBLE_EQ(wide.thirdRegionSize(), 0);
    Scale3Image image(Scale3Textures(texture, 20, 11));
    EXPECT_EQ(image.getBounds(nullptr), (Rectangle{0, 0, 61, 20}));
    EXPECT_EQ(test::uvRect(image.quads()[2]), (QuadRect{31.f / 61, 0, 1, 1}));
}

}  // namespace
}  // namespace rt::controls
