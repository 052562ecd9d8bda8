/*
 * Builds balloon backgrounds of chosen sizes and reads back the geometry laid out by the
 * constructor, without stepping a frame. The balloon is a stack of children: a plain fill at the
 * bottom, one batch holding the corner, edge and tail images above it and, for two of the
 * directions, a cover on top. Several tests index parts() directly and so depend on its order,
 * which is four corners, then left, right, top and bottom tiles, then the tail.
 */
#include "tovaro/display/fukidashi/FukidashiBackground.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tovaro/TovaroTestApp.h"
#include "tovaro/display/fukidashi/Direct.h"

namespace tovaro {
namespace {

using FukidashiBackgroundTest = test::TovaroTestApp;

struct Box {
    double x, y, w, h;
};

Box boxOf(const rt::DisplayObject& o) { return {o.x(), o.y(), o.width(), o.height()}; }

void expectBox(const rt::DisplayObject& o, Box want, const std::string& what) {
    const Box got = boxOf(o);
    EXPECT_DOUBLE_EQ(got.x, want.x) << what;
    EXPECT_DOUBLE_EQ(got.y, want.y) << what;
    EXPECT_DOUBLE_EQ(got.w, want.w) << what;
    EXPECT_DOUBLE_EQ(got.h, want.h) << what;
}

TEST_F(FukidashiBackgroundTest, BodyCornersAndTiledEdgesOfTheResidentsBalloon) {
    FukidashiBackground b(280, 35, Direct::BOTTOM, 100);
    // The 10 point corners come off both ends: 280 - 20 = 260 and 35 - 20 = 15.
    EXPECT_EQ(b.bodyWidth(), 260);
    EXPECT_EQ(b.bodyHeight(), 15);
    // Inset by 8 on each side, 280 - 16 = 264 and 35 - 16 = 19, so the fill reaches 2 points under
    // the 10 point border images and leaves no gap there.
    expectBox(*b.fill(), {8, 8, 264, 19}, "fill");
    EXPECT_EQ(b.getChildIndex(b.fill().get()), 0);
    EXPECT_LT(b.getChildIndex(b.fill().get()), b.getChildIndex(b.batch().get()));

    const auto& parts = b.parts();
    // 4 corners, 2 left, 2 right, 27 top, 27 bottom, the tail.
    ASSERT_EQ(parts.size(), 4u + 2 + 2 + 27 + 27 + 1);
    EXPECT_EQ(b.batch()->numQuads(), static_cast<int>(parts.size()));
    expectBox(*parts[0], {0, 0, 10, 10}, "top left");
    expectBox(*parts[1], {270, 0, 10, 10}, "top right");
    expectBox(*parts[2], {0, 25, 10, 10}, "bottom left");
    expectBox(*parts[3], {270, 25, 10, 10}, "bottom right");
    // Tiles start at 9, one point inside the corner, and advance by 10 while being 11 long, so
    // neighbours overlap by a point. The last one is the rest plus 3: 15 - 10 + 3 = 8, ending at
    // 27, two points into the corner that starts at 25.
    expectBox(*parts[4], {0, 9, 10, 11}, "left 1");
    expectBox(*parts[5], {0, 19, 10, 8}, "left 2");
    expectBox(*parts[6], {270, 9, 10, 11}, "right 1");
    expectBox(*parts[7], {270, 19, 10, 8}, "right 2");
    // 260 / 10 + 1 = 27 tiles, the last with no rest left and therefore 0 + 3 = 3 wide. Top tiles
    // are parts 8 to 34, bottom tiles 35 to 61, and the tail is 62.
    for (int k = 0; k < 27; ++k) {
        const double w = k < 26 ? 11 : 3;
        expectBox(*parts[8 + k], {9.0 + 10 * k, 0, w, 10}, "top " + std::to_string(k));
        expectBox(*parts[35 + k], {9.0 + 10 * k, 25, w, 10}, "bottom " + std::to_string(k));
        EXPECT_EQ(parts[8 + k]->smoothing(), "none");
    }
    EXPECT_TRUE(b.isFlattened());
}

TEST_F(FukidashiBackgroundTest, BottomTailSitsInTheBorderUnderAWhiteCover) {
    FukidashiBackground b(280, 35, Direct::BOTTOM, 100);
    ASSERT_NE(b.tail(), nullptr);
    const double tw = b.tail()->texture()->width();
    EXPECT_DOUBLE_EQ(b.tail()->x(), 100);
    // 35 - 3.5: the tail begins inside the border. Its cover starts 4 points higher, at 27.5, and
    // ends at 32.5, one point past the tail's start.
    EXPECT_DOUBLE_EQ(b.tail()->y(), 31.5);
    ASSERT_NE(b.cover(), nullptr);
    expectBox(*b.cover(), {100, 27.5, tw, 5}, "cover");
    EXPECT_EQ(b.cover()->color(), 0xFFFFFFu);
    // The cover has to be the last child, since the batch would otherwise paint the border over
    // it.
    EXPECT_EQ(b.getChildIndex(b.cover().get()), b.numChildren() - 1);
}

TEST_F(FukidashiBackgroundTest, RightTailHasItsCoverAlongTheRightBorder) {
    FukidashiBackground b(100, 60, Direct::RIGHT, 30);
    const double tw = b.tail()->texture()->width(), th = b.tail()->texture()->height();
    ASSERT_NE(b.cover(), nullptr);
    // The bottom cover's rule turned on its side: 100 - 3.5 - 4 = 92.5, with the 5 points now
    // being the width.
    expectBox(*b.cover(), {92.5, 30 - tw, 5, 2 * th}, "cover");
}

TEST_F(FukidashiBackgroundTest, EachDirectionPlacesItsTail) {
    const double W = 200, H = 100, pos = 40;
    // Only lends the size of the curved tail; the straight rows of the table need no texture size.
    FukidashiBackground probe(W, H, Direct::BOTTOM_RIGHT, 0);
    const double tw = probe.tail()->texture()->width(), th = probe.tail()->texture()->height();
    struct Case {
        const char* direct;
        const char* frame;
        int angle;
        bool mirrored;
        double x, y;
    };
    // Straight tails sit 3.5 points inside the edge, curved ones 4.5. A mirrored tail is moved
    // along its edge by tw at the top and bottom and by th at the left and right.
    const Case cases[] = {
        {Direct::LEFT, "straight", 90, false, 3.5, pos},
        {Direct::RIGHT, "straight", 270, false, W - 3.5, pos},
        {Direct::TOP, "straight", 180, false, pos, 3.5},
        {Direct::BOTTOM, "straight", 0, false, pos, H - 3.5},
        {Direct::BOTTOM_RIGHT, "curved", 0, false, pos, H - 4.5},
        {Direct::BOTTOM_LEFT, "curved", 0, true, pos + tw, H - 4.5},
        {Direct::TOP_RIGHT, "curved", 180, false, pos, 4.5},
        {Direct::TOP_LEFT, "curved", 180, true, pos + tw, 4.5},
        {Direct::RIGHT_UP, "curved", 270, false, W - 4.5, pos},
        {Direct::RIGHT_DOWN, "curved", 270, true, W - 4.5, pos + th},
        {Direct::LEFT_DOWN, "curved", 90, false, 4.5, pos},
        {Direct::LEFT_UP, "curved", 90, true, 4.5, pos + th},
    };
    auto& textures = velvane::TextureManager::instance();
    const auto straight = textures.getTexture("TovaroFukidashi", "fukidashi_bottom0000");
    const auto curved = textures.getTexture("TovaroFukidashi", "fukidashi_bottom_arc0000");
    for (const Case& c : cases) {
        FukidashiBackground b(W, H, c.direct, pos);
        ASSERT_NE(b.tail(), nullptr) << c.direct;
        EXPECT_EQ(b.tail()->texture(), std::string(c.frame) == "curved" ? curved : straight) << c.direct;
        // The angle is kept as given and not wrapped: 270 degrees reads back as 3/2 pi, not as
        // -pi/2.
        EXPECT_NEAR(b.tail()->rotation(), c.angle * std::numbers::pi / 180, 1e-12) << c.direct;
        EXPECT_EQ(b.tail()->scaleX(), c.mirrored ? -1 : 1) << c.direct;
        EXPECT_DOUBLE_EQ(b.tail()->x(), c.x) << c.direct;
        EXPECT_DOUBLE_EQ(b.tail()->y(), c.y) << c.direct;
        // The std::string makes this a comparison of characters instead of pointers.
        const bool covered = std::string(c.direct) == Direct::RIGHT || std::string(c.direct) == Direct::BOTTOM;
        EXPECT_EQ(b.cover() != nullptr, covered) << c.direct;
    }
}

TEST_F(FukidashiBackgroundTest, AnUnknownDirectionDrawsNeitherTailNorCover) {
    FukidashiBackground b(280, 35, "down", 100);
    EXPECT_EQ(b.tail(), nullptr);
    EXPECT_EQ(b.cover(), nullptr);
    EXPECT_EQ(b.parts().size(), 4u + 2 + 2 + 27 + 27);
    // Just the fill and the batch: the tail would be a part of the batch, the cover a child of its
    // own.
    EXPECT_EQ(b.numChildren(), 2);
}

TEST_F(FukidashiBackgroundTest, SmallestBalloonHasOneTwoPointTilePerSide) {
    FukidashiBackground b(20, 20, Direct::TOP, 5);
    const auto& parts = b.parts();
    ASSERT_EQ(parts.size(), 4u + 4 + 1);
    // With 20 - 20 = 0 points of body each side still gets one tile of 0 + 3 points, which makes
    // the top tile part 6 instead of 8.
    expectBox(*parts[4], {0, 9, 10, 3}, "left");
    expectBox(*parts[6], {9, 0, 3, 10}, "top");
}

}  // namespace
}  // namespace tovaro
