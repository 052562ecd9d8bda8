/*
 * Checks that darkShade() scales red, green and blue separately and drops the fraction: 0x66 is
 * 102, giving 30.6 and so 0x1E.
 */
#include "purrloft/ui/PropertyLabel.h"

#include <gtest/gtest.h>

namespace purrloft {
namespace {

TEST(PropertyLabelTest, TheShadowIsThreeTenthsOfEachComponent) {
    struct Case {
        uint32_t color, shade;
    };
    const Case cases[] = {{0x66CCFF, 0x1E3D4C}, {0x7FE54C, 0x264416}, {0x000000, 0x000000}, {0xFFFFFF, 0x4C4C4C}};
    for (const Case& c : cases) EXPECT_EQ(PropertyLabel::darkShade(c.color), c.shade) << std::hex << c.color;
}

}  // namespace
}  // namespace purrloft
