/*
 * Checks the drawing surface by reading single pixels after each shape. Shapes are given in points
 * and pixel() takes pixels, so at the default scale of 2 a point coordinate is doubled to find
 * where to look. Pixels just inside and just outside an edge are tested together to pin its
 * position.
 */
#include "Canvas.h"

#include <gtest/gtest.h>

using assetgen::Canvas;
using Paint = Canvas::Paint;

namespace {

uint32_t alphaOf(uint32_t argb) { return argb >> 24; }

}  // namespace

TEST(CanvasTest, ShapesAreMeasuredInPointsAtTheScale) {
    Canvas c(10, 5);  // scale 2
    EXPECT_EQ(c.pixelWidth(), 20);
    EXPECT_EQ(c.pixelHeight(), 10);
    c.fillRect(2, 1, 3, 2, Paint::solid(0xFF102030));
    // Pixel-aligned edges are exact: pixels 4..9 across, 2..5 down.
    EXPECT_EQ(c.pixel(4, 2), 0xFF102030u);
    EXPECT_EQ(c.pixel(9, 5), 0xFF102030u);
    EXPECT_EQ(c.pixel(3, 2), 0u);
    EXPECT_EQ(c.pixel(10, 2), 0u);
    EXPECT_EQ(c.pixel(4, 6), 0u);
}

TEST(CanvasTest, CirclesAndRoundedCornersAreAntialiased) {
    Canvas c(20, 20);
    c.fillCircle(10, 10, 8, Paint::solid(0xFFFFFFFF));
    EXPECT_EQ(alphaOf(c.pixel(20, 20)), 255u);
    // The circle has a radius of 16 pixels around (20, 20), and (2, 2) is about 25 away.
    EXPECT_EQ(alphaOf(c.pixel(2, 2)), 0u);
    // On the rim, partly covered.
    int partial = 0;
    // Row 20 crosses the rim twice, near x = 4 and x = 36. Each crossing may leave one or two
    // partly covered pixels, hence 2 to 4.
    for (int x = 0; x < 40; ++x) {
        const uint32_t a = alphaOf(c.pixel(x, 20));
        if (a > 0 && a < 255) ++partial;
    }
    EXPECT_GE(partial, 2);
    EXPECT_LE(partial, 4);

    Canvas r(20, 20);
    r.fillRoundRect(0, 0, 20, 20, 6, Paint::solid(0xFF000000));
    EXPECT_EQ(alphaOf(r.pixel(0, 0)), 0u);         // cut corner
    EXPECT_EQ(alphaOf(r.pixel(20, 0)), 255u);      // straight edge
    EXPECT_EQ(alphaOf(r.pixel(20, 20)), 255u);
}

TEST(CanvasTest, StrokesLieInsideTheEdge) {
    Canvas c(20, 20);
    c.strokeRoundRect(0, 0, 20, 20, 0, 2, Paint::solid(0xFF000000));
    EXPECT_EQ(alphaOf(c.pixel(0, 20)), 255u);
    // A stroke of 2 points is 4 pixels wide, so it fills 0 to 3 and stops before 4.
    EXPECT_EQ(alphaOf(c.pixel(3, 20)), 255u);
    EXPECT_EQ(alphaOf(c.pixel(4, 20)), 0u);
    EXPECT_EQ(alphaOf(c.pixel(20, 20)), 0u);  // hollow
}

TEST(CanvasTest, GradientsAndBlending) {
    Canvas c(10, 10);
    c.fillRect(0, 0, 10, 10, Paint::vertical(0xFF000000, 0xFFFFFFFF, 0, 10));
    // The gradient spans 20 rows, so even the first and last are slightly inside its ends; the
    // bounds leave room for that.
    const uint32_t top = c.pixel(5, 0) & 0xFF, mid = c.pixel(5, 10) & 0xFF, bottom = c.pixel(5, 19) & 0xFF;
    EXPECT_LT(top, 10u);
    EXPECT_NEAR(static_cast<int>(mid), 128, 8);
    EXPECT_GT(bottom, 245u);

    Canvas b(1, 1, 1);
    b.fillRect(0, 0, 1, 1, Paint::solid(0xFFFF0000));
    b.fillRect(0, 0, 1, 1, Paint::solid(0x800000FF));  // half blue over red
    const uint32_t p = b.pixel(0, 0);
    EXPECT_EQ(alphaOf(p), 255u);
    // Alpha 0x80 is 128 / 255, so blue gets 128 and red keeps the remaining 127.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 127, 2);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 128, 2);

    Canvas clear(1, 1, 1);
    clear.fillRect(0, 0, 1, 1, Paint::solid(0x80FF8000));  // straight alpha survives premultiplying
    EXPECT_EQ(clear.pixel(0, 0), 0x80FF8000u);
}

TEST(CanvasTest, PolygonsLinesAndComposites) {
    Canvas c(10, 10);
    c.fillPolygon({{0, 0}, {10, 0}, {0, 10}}, Paint::solid(0xFF00FF00));
    EXPECT_EQ(alphaOf(c.pixel(2, 2)), 255u);
    // Pixel 17 is about 8.5 points, and the slanted side runs where x + y = 10, so this lies well
    // beyond it.
    EXPECT_EQ(alphaOf(c.pixel(17, 17)), 0u);

    Canvas l(10, 10);
    l.drawLine(1, 5, 9, 5, 2, Paint::solid(0xFF0000FF));
    EXPECT_EQ(alphaOf(l.pixel(10, 10)), 255u);
    // The line is 2 points wide around y = 5, covering pixel rows 8 to 11.
    EXPECT_EQ(alphaOf(l.pixel(10, 14)), 0u);

    Canvas dst(10, 10);
    dst.draw(l, 0, 2);
    // Moving down by 2 points is 4 pixels, so row 10 of the source lands on row 14.
    EXPECT_EQ(dst.pixel(10, 14), l.pixel(10, 10));
}
