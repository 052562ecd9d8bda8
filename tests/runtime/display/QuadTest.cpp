/*
 * Covers the colour and alpha that a Quad keeps for each corner, how they appear in its geometry,
 * and the range check on corner indexes.
 */
#include "runtime/display/Quad.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"

namespace rt {
namespace {

TEST(QuadTest, CornersCarryTheirOwnColoursAndAlphasInTheDocumentedOrder) {
    Quad q(30, 20, 0xABCDEF);
    q.setVertexColor(1, 0x010203);
    // The top byte does not turn into an alpha either: corner 3 is still expected to have alpha 1.
    q.setVertexColor(3, 0xFF112233);  // only the colour bits are kept
    q.setVertexAlpha(2, 0.5);
    const QuadGeometry g = q.geometry();
    // Corners run along the top edge from left to right, then along the bottom, not around the
    // outline.
    const float xs[4] = {0, 30, 0, 30}, ys[4] = {0, 0, 20, 20};
    const uint32_t colors[4] = {0xABCDEF, 0x010203, 0xABCDEF, 0x112233};
    const float alphas[4] = {1, 1, 0.5f, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.v[i].x, xs[i]) << i;
        EXPECT_EQ(g.v[i].y, ys[i]) << i;
        EXPECT_EQ(g.v[i].color, colors[i]) << i;
        EXPECT_EQ(g.v[i].alpha, alphas[i]) << i;
        EXPECT_EQ(q.getVertexColor(i), colors[i]) << i;
    }
    EXPECT_EQ(q.color(), 0xABCDEFu);
    // Sets the four corners at once and overwrites the colours given to corners 1 and 3.
    q.setColor(0x445566);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(q.getVertexColor(i), 0x445566u);
}

TEST(QuadTest, CornerIndexesOutsideZeroToThreeAreRangeErrors) {
    Quad q(1, 1);
    EXPECT_THROW(q.setVertexColor(4, 0), RangeError);
    EXPECT_THROW(q.getVertexColor(-1), RangeError);
    EXPECT_THROW(q.setVertexAlpha(4, 1), RangeError);
    EXPECT_THROW(q.getVertexAlpha(9), RangeError);
}

}  // namespace
}  // namespace rt
