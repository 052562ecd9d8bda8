/*
 * Checks the mapping from stage points to window pixels: multiply by the scale, then, for
 * positions, add the viewport's origin.
 */
#include "velvane/native_stage/NativeStageUtil.h"

#include <gtest/gtest.h>

#include "NativeStageTestApp.h"

namespace velvane::test {
namespace {

using NativeStageUtilTest = NativeStageTestApp;

TEST_F(NativeStageUtilTest, StagePointsLandInWindowPixelsThroughTheViewport) {
    struct Case {
        int sw, sh;
        rt::Rectangle viewPort;
        double scale;
        rt::Point point;  // of the stage point (10, 20)
    };
    // For 600 x 800 the height limits the scale: 320 * 800 / 480 is 533.3, cut to 533 pixels, with
    // 33 at the left. The scale is then taken from the whole-pixel width, 533 / 320 = 1.665625, so
    // x becomes 33 + 10 * 1.665625 = 49.65625.
    const std::vector<Case> cases = {
        {600, 800, {33, 0, 533, 800}, 1.665625, {49.65625, 33.3125}},  // wider than the stage
        {480, 800, {0, 40, 480, 720}, 1.5, {15, 70}},                  // narrower
        {320, 480, {0, 0, 320, 480}, 1, {10, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh));
        // The viewport depends on the screen size, so each case restarts the app.
        startOn(c.sw, c.sh);
        const rt::Rectangle v = Velvane::viewPort();
        EXPECT_EQ(v.x, c.viewPort.x);
        EXPECT_EQ(v.y, c.viewPort.y);
        EXPECT_EQ(v.width, c.viewPort.width);
        EXPECT_EQ(v.height, c.viewPort.height);
        EXPECT_DOUBLE_EQ(NativeStageUtil::scale(), c.scale);
        const rt::Point p = NativeStageUtil::stageToNativePoint({10, 20});
        EXPECT_DOUBLE_EQ(p.x, c.point.x);
        EXPECT_DOUBLE_EQ(p.y, c.point.y);
    }
}

TEST_F(NativeStageUtilTest, RectanglesAndSizesScaleWithTheContent) {
    // The name-entry field on a 480 x 800 screen.
    const rt::Rectangle r = NativeStageUtil::stageToNativeRect({86, 166, 208, 44});
    // Only the position takes the offset: y is 40 + 166 * 1.5 = 289, while the height is just 44 *
    // 1.5 = 66.
    EXPECT_DOUBLE_EQ(r.x, 129);
    EXPECT_DOUBLE_EQ(r.y, 289);
    EXPECT_DOUBLE_EQ(r.width, 312);
    EXPECT_DOUBLE_EQ(r.height, 66);
    EXPECT_DOUBLE_EQ(NativeStageUtil::stageToNativeSize(28), 42);
}

}  // namespace
}  // namespace velvane::test
