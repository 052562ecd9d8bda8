/*
 * Checks that a rectangle is scaled up or down to the largest size of its own proportions that
 * fits a box, with x and y left as they were.
 */
#include "velvane/util/ScaleUtil.h"

#include <gtest/gtest.h>

namespace velvane {
namespace {

TEST(ScaleUtilTest, FitKeepsTheProportionsAndThePosition) {
    struct Case {
        rt::Rectangle rect;
        uint32_t width, height;
        rt::Rectangle expected;
    };
    // For 200x100 in 52x52 the smaller factor wins: 0.26 against 0.52, giving 52x26.
    const Case cases[] = {
        {{5, 7, 200, 100}, 52, 52, {5, 7, 52, 26}},
        {{0, 0, 100, 200}, 52, 52, {0, 0, 26, 52}},
        {{1, 2, 50, 50}, 100, 200, {1, 2, 100, 100}},
        {{0, 0, 30, 60}, 10, 20, {0, 0, 10, 20}},  // the box's own shape
        {{3, 4, 0, 0}, 52, 52, {3, 4, 52, 52}},    // no shape at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleUtil::getFitRect(c.rect, c.width, c.height), c.expected)
            << c.rect.width << "x" << c.rect.height << " in " << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace velvane
