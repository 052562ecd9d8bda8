/*
 * Checks that splitting a 24-bit colour into red, green and blue and packing them again are
 * inverse for components up to 255.
 */
#include "velvane/util/ColorUtil.h"

#include <gtest/gtest.h>

namespace velvane {
namespace {

TEST(ColorUtilTest, ComponentsOfAColour) {
    EXPECT_EQ(ColorUtil::getR(0x123456), 0x12u);
    EXPECT_EQ(ColorUtil::getG(0x123456), 0x34u);
    EXPECT_EQ(ColorUtil::getB(0x123456), 0x56u);
    EXPECT_EQ(ColorUtil::getR(0xFF123456), 0x12u);  // bits above 23 are not part of the colour
}

TEST(ColorUtilTest, ComponentsPackBackToEveryColour) {
    // The step changes all three components at once and samples 254 colours.
    for (uint32_t c = 0; c <= 0xFFFFFF; c += 0x010307) {
        ASSERT_EQ(ColorUtil::toRgb(ColorUtil::getR(c), ColorUtil::getG(c), ColorUtil::getB(c)), c) << c;
    }
    EXPECT_EQ(ColorUtil::toRgb(255, 255, 255), 0xFFFFFFu);
}

TEST(ColorUtilTest, ComponentsAreNotMasked) {
    // 0x100 shifted into the green place carries into red, so callers must keep components within
    // 0 to 255.
    EXPECT_EQ(ColorUtil::toRgb(0, 0x100, 0), 0x010000u);
    EXPECT_EQ(ColorUtil::toRgb(0, 0, 0x1FF), 0x0001FFu);
}

}  // namespace
}  // namespace velvane
