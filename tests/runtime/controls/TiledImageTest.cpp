/*
 * Checks how a texture is repeated over an area and cut at the right and bottom edges, by resizing
 * and rescaling one image and comparing its quads and texture coordinates.
 */
#include "runtime/controls/TiledImage.h"

#include <gtest/gtest.h>

#include "runtime/data/Bitmap.h"
#include "runtime/display/Texture.h"
#include "QuadRects.h"

namespace rt::controls {
namespace {

using test::QuadRect;
using test::quadRects;

TEST(TiledImageTest, TilesRepeatFromTheTopLeftAndTheLastOnesAreCut) {
    TiledImage image(Texture::fromBitmap(Bitmap(10, 8)));
    EXPECT_EQ(image.getBounds(nullptr), (Rectangle{0, 0, 10, 8}));
    image.setSize(25, 12);
    // Width 25 splits into 10, 10 and 5, height 12 into 8 and 4.
    EXPECT_EQ(quadRects(image), (std::vector<QuadRect>{{0, 0, 10, 8},
                                                       {10, 0, 20, 8},
                                                       {20, 0, 25, 8},
                                                       {0, 8, 10, 12},
                                                       {10, 8, 20, 12},
                                                       {20, 8, 25, 12}}));
    EXPECT_EQ(test::uvRect(image.quads()[5]), (QuadRect{0, 0, 0.5f, 0.5f}));

    image.setTextureScale(2);
    EXPECT_EQ(quadRects(image), (std::vector<QuadRect>{{0, 0, 20, 12}, {20, 0, 25, 12}}));
    // At scale 2 a tile is 20 x 16, so the second one shows 5 / 20 across and 12 / 16 down.
    EXPECT_EQ(test::uvRect(image.quads()[1]), (QuadRect{0, 0, 0.25f, 0.75f}));

    image.setSize(0, 12);
    EXPECT_TRUE(image.quads().empty());
    image.setSize(1e12, 1e12);  // absurd sizes draw nothing rather than exhaust memory
    EXPECT_TRUE(image.quads().empty());
}

}  // namespace
}  // namespace rt::controls
