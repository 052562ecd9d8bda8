#include "velvane/display/button/TovaroButtonBackground.h"

#include <gtest/gtest.h>

#include "support/HeadlessApp.h"

namespace velvane {
namespace {

TEST(TovaroButtonBackgroundTest, BordersAndBodyInOneBatch) {
    rt::test::HeadlessApp h;
    auto background = std::make_shared<TovaroButtonBackground>(100, 40);
    EXPECT_EQ(background->numQuads(), 5);
    EXPECT_EQ(background->buttonWidth(velvane_internal), 100);
    EXPECT_EQ(background->bounds(), (rt::Rectangle{0, 0, 100, 40}));
    h.stage().addChild(background);
    EXPECT_EQ(h.pixel(1, 20), 0xFFFFFFu);   // outer border
    EXPECT_EQ(h.pixel(3, 20), 0x666666u);   // inner border
    EXPECT_EQ(h.pixel(50, 10), 0xF5F7BAu);  // upper half of the body, y 4 to 20
    // The lower half: 0xFFDD59 down to 0xFFD71E over y 20 to 28, then down to 0xFFFF8F.
    const uint32_t top = h.pixel(50, 20), middle = h.pixel(50, 28), bottom = h.pixel(50, 35);
    EXPECT_EQ(top >> 16, 0xFFu);
    EXPECT_NEAR(static_cast<int>((top >> 8) & 0xFF), 0xDD, 2);
    EXPECT_NEAR(static_cast<int>((middle >> 8) & 0xFF), 0xD7, 3);
    EXPECT_GT(bottom & 0xFF, 0x70u);
}

}  // namespace
}  // namespace velvane
