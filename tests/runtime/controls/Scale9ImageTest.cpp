#include "runtime/controls/Scale9Image.h"

#include <gtest/gtest.h>

#include "runtime/data/Bitmap.h"
#include "runtime/display/Texture.h"
#include "QuadRects.h"

namespace rt::controls {
namespace {

using test::QuadRect;
using test::quadRects;

// A 30 x 20 texture whose inner rectangle leaves corners of 10 x 5.
Scale9Textures grid() { return Scale9Textures(Texture::fromBitmap(Bitmap(30, 20, 0xFFFFFFFF)), {10, 5, 10, 10}); }

// The nine quads over column edges xs and row edges ys, row by row; empty cells are left out.
std::vector<QuadRect> cells(std::vector<float> xs, std::vector<float> ys) {
    std::vector<QuadRect> out;
    for (size_t r = 0; r + 1 < ys.size(); ++r)
        for (size_t c = 0; c + 1 < xs.size(); ++c)
            if (xs[c + 1] > xs[c] && ys[r + 1] > ys[r]) out.push_back({xs[c], ys[r], xs[c + 1], ys[r + 1]});
    return out;
}

TEST(Scale9ImageTest, CornersKeepTheirSizeAndShrinkOnlyBelowIt) {
    struct Case {
        double w, h;
        std::vector<QuadRect> quads;
    };
    const Case cases[] = {
        {30, 20, cells({0, 10, 20, 30}, {0, 5, 15, 20})},
        {100, 50, cells({0, 10, 90, 100}, {0, 5, 45, 50})},
        {20, 10, cells({0, 10, 10, 20}, {0, 5, 5, 10})},  // exactly the corners: no middle
        {12, 6, cells({0, 6, 6, 12}, {0, 3, 3, 6})},      // below them: corners in proportion
        {100, 6, cells({0, 10, 90, 100}, {0, 3, 3, 6})},
        {0, 50, {}},
        {-4, 50, {}},
    };
    for (const Case& c : cases) {
        Scale9Image image(grid(), c.w, c.h);
        EXPECT_EQ(quadRects(image), c.quads) << c.w << " x " << c.h;
    }

    // The texture's own size by default; the size (not the scale) follows width and height.
    Scale9Image image(grid());
    EXPECT_DOUBLE_EQ(image.width(), 30);
    image.setWidth(100);
    image.setHeight(50);
    EXPECT_DOUBLE_EQ(image.scaleX(), 1);
    EXPECT_EQ(image.getBounds(nullptr), (Rectangle{0, 0, 100, 50}));
    EXPECT_EQ(quadRects(image), cases[1].quads);
}

TEST(Scale9ImageTest, EachPartShowsItsOwnTexelsAndTheTintColoursThemAll) {
    auto sheet = Texture::fromBitmap(Bitmap(60, 40, 0xFFFFFFFF), 2);  // 30 x 20 points
    Scale9Image image(Scale9Textures(sheet, {10, 5, 10, 10}), 100, 50);
    const auto& quads = image.quads();
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(test::uvRect(quads[0]), (QuadRect{0, 0, 1.f / 3, 0.25f}));
    EXPECT_EQ(test::uvRect(quads[4]), (QuadRect{1.f / 3, 0.25f, 2.f / 3, 0.75f}));
    EXPECT_EQ(test::uvRect(quads[8]), (QuadRect{2.f / 3, 0.75f, 1, 1}));
    image.setProperty("color", 0x999999);
    for (const QuadGeometry& q : image.quads())
        for (const Vertex& v : q.v) EXPECT_EQ(v.color, 0x999999u);
}

TEST(Scale9ImageTest, ATrimmedTextureDrawsOnlyWhereItHasContent) {
    // 20 x 10 of content at (5, 5) inside a 30 x 20 frame: the top and bottom rows are empty.
    auto trimmed =
        Texture::fromTexture(Texture::fromBitmap(Bitmap(100, 100)), {40, 50, 20, 10}, Rectangle{-5, -5, 30, 20});
    Scale9Image image(Scale9Textures(trimmed, {10, 5, 10, 10}), 60, 20);
    EXPECT_EQ(quadRects(image), (std::vector<QuadRect>{{5, 5, 10, 15}, {10, 5, 50, 15}, {50, 5, 55, 15}}));
    EXPECT_EQ(test::uvRect(image.quads()[0]), (QuadRect{0.4f, 0.5f, 0.45f, 0.6f}));

    // A grid reaching outside the texture is cut to it.
    Scale9Textures wide(trimmed, {25, -10, 100, 100});
    EXPECT_EQ(wide.grid(), (Rectangle{25, 0, 5, 20}));
}

}  // namespace
}  // namespace rt::controls
