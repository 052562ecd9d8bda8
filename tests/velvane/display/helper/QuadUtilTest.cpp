/*
 * Checks gradient quads through their corner colours and bounds, and the splitting of a length
 * into bands, one fewer than the colours given. Band sizes are tested through finished quads for
 * chosen cases and directly over a grid of lengths and counts, so a rounding slip shows as a wrong
 * size or sum. Only the stage-size quad uses the app fixture.
 */
#include "velvane/display/helper/QuadUtil.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "velvane/VelvaneTestApp.h"

namespace velvane {
namespace {

using Sizes = std::vector<uint32_t>;

Sizes heightsOf(const std::vector<rt::QuadPtr>& quads) {
    Sizes out;
    for (const auto& q : quads) out.push_back(static_cast<uint32_t>(q->height()));
    return out;
}

TEST(QuadUtilTest, ConstructionIsRefused) { EXPECT_THROW(QuadUtil util, rt::IllegalOperationError); }

// Vertices 0 and 1 form the top edge and 2 and 3 the bottom, so the second colour lands on 2 and 3
// in a vertical gradient but on 1 and 3, the right edge, in a horizontal one.
TEST(QuadUtilTest, GradientsRecolourTheirFarCorners) {
    const auto vertical = QuadUtil::createVerticalGradation(10, 20, 0x112233, 0x445566);
    EXPECT_EQ(vertical->width(), 10);
    EXPECT_EQ(vertical->height(), 20);
    EXPECT_EQ(vertical->getVertexColor(0), 0x112233u);
    EXPECT_EQ(vertical->getVertexColor(1), 0x112233u);
    EXPECT_EQ(vertical->getVertexColor(2), 0x445566u);
    EXPECT_EQ(vertical->getVertexColor(3), 0x445566u);

    const auto horizontal = QuadUtil::createHorizontalGradation(10, 20, 0x112233, 0x445566);
    EXPECT_EQ(horizontal->getVertexColor(0), 0x112233u);
    EXPECT_EQ(horizontal->getVertexColor(1), 0x445566u);
    EXPECT_EQ(horizontal->getVertexColor(2), 0x112233u);
    EXPECT_EQ(horizontal->getVertexColor(3), 0x445566u);
}

TEST(QuadUtilTest, StackedBandSizes) {
    struct Case {
        uint32_t height;
        size_t colors;
        std::optional<Sizes> weights;
        Sizes expected;
    };
    // Shares are rounded up and capped by what is left. For 21 with weights 5 and 8, the first
    // band asks 21 * 5 / 13 = 8.08 and gets 9; the second asks 12.92 but only 12 remain. Without
    // weights, 10 over four bands asks 2.5 each, giving 3, 3, 3 and 1.
    const Case cases[] = {
        {21, 3, Sizes{5, 8}, {9, 12}},
        {10, 5, std::nullopt, {3, 3, 3, 1}},
        {16, 3, std::nullopt, {8, 8}},
        {1, 4, std::nullopt, {1, 0, 0}},
        {100, 3, Sizes{1, 1, 2}, {25, 25}},  // the sum takes every weight
        {10, 3, Sizes{0, 0}, {0, 0}},         // no weight at all
        {10, 4, Sizes{1}, {10, 0, 0}},       // missing weights count 0
    };
    for (const Case& c : cases) {
        const Sizes colors(c.colors, 0xFFFFFF);
        const auto quads = QuadUtil::createMultipleVerticalGradations(30, c.height, colors, 0, 0, c.weights);
        EXPECT_EQ(heightsOf(quads), c.expected) << c.height << " over " << c.colors - 1 << " bands";
    }
}

TEST(QuadUtilTest, BandsWithoutWeightsAlwaysReachTheFullHeight) {
    for (uint32_t height = 0; height <= 40; ++height) {
        for (size_t bands = 1; bands <= 6; ++bands) {
            const auto stack = QuadUtil::bands(height, bands, std::nullopt);
            uint32_t sum = 0;
            bool reached = false;
            for (const auto& band : stack) {
                // Once the running sum equals the height, later bands must be 0. A sum check alone
                // would miss a band that overshoots and wraps back.
                if (reached) {
                    EXPECT_EQ(band.size, 0u) << height << "/" << bands;
                }
                sum += band.size;
                reached = sum == height;
            }
            EXPECT_EQ(sum, height) << height << "/" << bands;
        }
    }
}

TEST(QuadUtilTest, BandsStackFromTheGivenPlaceByNominalSize) {
    const auto quads = QuadUtil::createMultipleVerticalGradations(30, 21, {0xFF0000, 0x00FF00, 0x0000FF}, 4, 10, Sizes{5, 8});
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0]->bounds(), (rt::Rectangle{4, 10, 30, 9}));
    EXPECT_EQ(quads[1]->bounds(), (rt::Rectangle{4, 19, 30, 12}));
    EXPECT_EQ(quads[0]->getVertexColor(0), 0xFF0000u);
    EXPECT_EQ(quads[0]->getVertexColor(3), 0x00FF00u);
    EXPECT_EQ(quads[1]->getVertexColor(0), 0x00FF00u);
    EXPECT_EQ(quads[1]->getVertexColor(2), 0x0000FFu);

    // Widths are 3, 3, 3 and 1, so the last band starts at 2 + 9 = 11.
    const auto across = QuadUtil::createMultipleHorizontalGradations(10, 6, {1, 2, 3, 4, 5}, 2, 3);
    ASSERT_EQ(across.size(), 4u);
    EXPECT_EQ(across[0]->bounds(), (rt::Rectangle{2, 3, 3, 6}));
    EXPECT_EQ(across[3]->bounds(), (rt::Rectangle{11, 3, 1, 6}));
    EXPECT_EQ(across[3]->getVertexColor(1), 5u);
    // A single colour has no partner to blend to, so the result is an empty list.
    EXPECT_TRUE(QuadUtil::createMultipleVerticalGradations(10, 10, {0xFFFFFF}).empty());
}

class QuadUtilStageTest : public test::VelvaneTestApp {};

TEST_F(QuadUtilStageTest, StageSizeQuad) {
    const auto quad = QuadUtil::createStageSizeQuad(0x000000, 0.5);
    EXPECT_EQ(quad->bounds(), (rt::Rectangle{0, 0, 320, 480}));
    EXPECT_EQ(quad->color(), 0x000000u);
    EXPECT_EQ(quad->alpha(), 0.5);
}

}  // namespace
}  // namespace velvane
