/*
 * Checks the conversion from degrees to radians for a half turn, zero and a negative angle.
 */
#include "velvane/util/MathUtil.h"

#include <gtest/gtest.h>

#include <numbers>

namespace velvane {
namespace {

TEST(MathUtilTest, DegreesToRadians) {
    EXPECT_EQ(MathUtil::degreeToRadian(180), std::numbers::pi);
    EXPECT_EQ(MathUtil::degreeToRadian(0), 0);
    EXPECT_DOUBLE_EQ(MathUtil::degreeToRadian(-90), -std::numbers::pi / 2);
}

}  // namespace
}  // namespace velvane
