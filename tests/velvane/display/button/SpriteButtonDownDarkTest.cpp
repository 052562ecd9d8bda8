/*
 * Presses a button that darkens by laying a translucent black quad over its face. The cover is
 * added as the top child on touch down and taken away on release or when a drag cancels the press.
 * It is created once and reused, so its size stays that of the first press.
 */
#include "velvane/display/button/SpriteButtonDownDark.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "support/HeadlessApp.h"

namespace velvane {
namespace {

TEST(SpriteButtonDownDarkTest, CoverShowsExactlyWhilePressedAtTheFirstPressSize) {
    rt::test::HeadlessApp h;
    auto button = std::make_shared<SpriteButtonDownDark>(std::make_shared<rt::Quad>(100, 40, 0xFFFFFF));
    button->setPosition(10, 10);
    h.stage().addChild(button);
    EXPECT_EQ(button->numChildren(), 1);

    h.touchBegan(20, 20);
    ASSERT_EQ(button->numChildren(), 2);
    const auto cover = std::dynamic_pointer_cast<rt::Quad>(button->getChildAt(-1));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->color(), 0x000000u);
    EXPECT_DOUBLE_EQ(cover->alpha(), 0.3);
    EXPECT_EQ(cover->width(), 100);
    EXPECT_EQ(cover->height(), 40);
    // Pixels under the cover: 30 % black over white.
    EXPECT_NEAR(static_cast<int>(h.pixel(50, 30) & 0xFF), 178, 2);
    h.touchEnded(20, 20);
    EXPECT_EQ(button->numChildren(), 1);
    EXPECT_EQ(h.pixel(50, 30), 0xFFFFFFu);

    // The same cover returns with its old width of 100, though the button now reports 50.
    button->setButtonWidth(50);
    h.touchBegan(20, 20);
    EXPECT_EQ(button->getChildAt(-1), cover);
    EXPECT_EQ(cover->width(), 100);
    // Far beyond the button the press is cancelled, so the cover goes before the touch ends.
    h.touchMoved(400, 400);
    EXPECT_EQ(button->numChildren(), 1);
    h.touchEnded(400, 400);
}

}  // namespace
}  // namespace velvane
