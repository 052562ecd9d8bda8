/*
 * Tests a textured button whose touch area can be larger than its picture. An invisible quad lies
 * on top of the image and extends it by four margins, 10 each by default, so taps near the image
 * count as well. While pressed, the image is tinted by colorWhenDown and keeps its size. Taps are
 * collected through sigTouch, and the pixels of the rendered stage confirm what is visible.
 */
#include "velvane/display/button/VelvaneButton.h"

#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "velvane/display/button/ImageButton.h"

namespace velvane {
namespace {

class VelvaneButtonTest : public ::testing::Test {
protected:
    rt::TexturePtr texture(double w = 100, double h = 40, uint32_t argb = 0xFF3366CC) {
        return rt::Texture::fromColor(static_cast<int>(w), static_cast<int>(h), argb);
    }
    // Puts the button on the stage and records its touches before a test can add handlers, so the
    // record is made even if a later handler destroys the button.
    VelvaneButtonPtr place(VelvaneButtonPtr button, double x, double y) {
        button->setPosition(x, y);
        h_.stage().addChild(button);
        button->sigTouch().add([this](const VelvaneButtonPtr& b) { touched.push_back(b.get()); });
        return button;
    }
    rt::test::HeadlessApp h_;
    // Raw pointers serve for counting and comparing identity; they do not keep a button alive.
    std::vector<VelvaneButton*> touched;
};

TEST_F(VelvaneButtonTest, FrameworkLookOfThePlatformButton) {
    auto button = std::make_shared<VelvaneButton>(texture());
    EXPECT_EQ(button->scaleWhenDown(), 1);
    EXPECT_EQ(button->colorWhenDown(), 0x999999u);
    EXPECT_EQ(button->buttonWidth(), 100);
    EXPECT_EQ(button->buttonHeight(), 40);
    EXPECT_TRUE(button->data().isObject());
    // Two buttons must not share one default data object, or values stored on one would appear on
    // the other.
    EXPECT_FALSE(button->data().sameAs(std::make_shared<VelvaneButton>(texture())->data()));
}

TEST_F(VelvaneButtonTest, HitAreaReachesTheMarginsBeyondTheImage) {
    auto button = place(std::make_shared<VelvaneButton>(texture()), 100, 100);
    const rt::QuadPtr& rect = button->inputRect(velvane_internal);
    ASSERT_NE(rect, nullptr);
    // Margins of 10 around the 100 x 40 image give 120 x 60 starting at -10, -10. On the stage
    // this spans x 90 to 210 and y 90 to 150, which is why 95, 95 and 205, 145 hit and 85, 120
    // misses.
    EXPECT_EQ(rect->bounds(), (rt::Rectangle{-10, -10, 120, 60}));
    // The quad takes touches although its alpha is 0; transparency must not exclude it from hit
    // testing.
    EXPECT_EQ(rect->alpha(), 0);
    EXPECT_EQ(button->getChildAt(-1), rect);

    h_.tap(95, 95);  // inside the margin
    h_.tap(205, 145);
    h_.tap(85, 120);  // beyond it
    EXPECT_EQ(touched, (std::vector<VelvaneButton*>{button.get(), button.get()}));
    // The margins are invisible.
    EXPECT_EQ(h_.pixel(95, 95), h_.pixel(5, 5));
}

TEST_F(VelvaneButtonTest, WithoutHitAreaOnlyTheImageTakesTouches) {
    // Passing true as the fourth argument leaves the touch quad out altogether, so inputRect is
    // null and code that uses it has to allow for that.
    auto button = place(std::make_shared<VelvaneButton>(texture(), "", nullptr, true), 100, 100);
    EXPECT_EQ(button->inputRect(velvane_internal), nullptr);
    // Without a quad this call has nothing to change and must do nothing.
    button->setInputRectAlpha(1);
    h_.tap(95, 95);
    EXPECT_TRUE(touched.empty());
    h_.tap(105, 105);
    EXPECT_EQ(touched.size(), 1u);
}

TEST_F(VelvaneButtonTest, UnevenMarginsOfTheTabBar) {
    auto button = std::make_shared<VelvaneButton>(texture(64, 40), "", nullptr, false, 14, 0, 10, 0);
    // The height is 14 + 40 + 10 = 64 and y starts at -14; the side margins of 0 leave the width
    // at the image's 64.
    EXPECT_EQ(button->inputRect(velvane_internal)->bounds(), (rt::Rectangle{0, -14, 64, 64}));
    button->setInputRectAlpha(0.5);
    EXPECT_EQ(button->inputRect(velvane_internal)->alpha(), 0.5);
}

TEST_F(VelvaneButtonTest, PressedImageIsTintedAndNotShrunk) {
    auto button = place(std::make_shared<VelvaneButton>(texture(100, 40, 0xFFFFFFFF)), 100, 100);
    h_.touchBegan(150, 120);
    // The tint multiplies the channels: white FF becomes 99, and in the down texture below green
    // 00FF00 becomes 009900.
    EXPECT_EQ(h_.pixel(150, 120), 0x999999u);
    // A pixel next to the corner would show the stage if the pressed image shrank, so it proves
    // the scale stays at 1.
    EXPECT_EQ(h_.pixel(101, 101), 0x999999u);
    h_.touchEnded(150, 120);
    EXPECT_EQ(h_.pixel(150, 120), 0xFFFFFFu);
    EXPECT_EQ(touched.size(), 1u);

    // A down texture is tinted the same while it shows.
    auto withDown = place(std::make_shared<VelvaneButton>(texture(100, 40, 0xFFFFFFFF), "",
                                                          texture(100, 40, 0xFF00FF00)),
                          100, 200);
    h_.touchBegan(150, 220);
    EXPECT_EQ(h_.pixel(150, 220), 0x009900u);
    h_.touchEnded(150, 220);
    EXPECT_EQ(h_.pixel(150, 220), 0xFFFFFFu);
}

TEST_F(VelvaneButtonTest, ReplacedTextureKeepsTheHitArea) {
    auto button = place(std::make_shared<VelvaneButton>(texture()), 100, 100);
    button->replaceTexture(texture(30, 30));
    EXPECT_EQ(button->buttonWidth(), 30);
    // The touch quad is not measured again: the reported width drops to 30, while the quad keeps
    // the 120 x 60 taken from the first texture.
    EXPECT_EQ(button->inputRect(velvane_internal)->bounds(), (rt::Rectangle{-10, -10, 120, 60}));
}

TEST_F(VelvaneButtonTest, TouchHandlerMayDisposeTheButton) {
    auto button = place(std::make_shared<VelvaneButton>(texture()), 100, 100);
    // Runs after the recording handler from place. It removes the button and clears the test's own
    // reference during dispatch, and the tap must still finish normally.
    button->sigTouch().add([&](const VelvaneButtonPtr& b) {
        b->removeFromParent(true);
        button.reset();
    });
    h_.tap(110, 110);
    EXPECT_EQ(touched.size(), 1u);
    EXPECT_EQ(button, nullptr);
}

TEST_F(VelvaneButtonTest, ImageButtonIsANamedVelvaneButton) {
    auto button = std::make_shared<ImageButton>("close", texture(), nullptr, "", false, 1, 2, 3, 4);
    EXPECT_EQ(button->name(), "close");
    EXPECT_EQ(button->toString(), "[object ImageButton]");
    EXPECT_EQ(button->colorWhenDown(), 0x999999u);
    EXPECT_EQ(button->scaleWhenDown(), 1);
    // Four different margins reveal their order of top 1, right 2, bottom 3, left 4: x is -4, y is
    // -1, the width 4 + 100 + 2 = 106 and the height 1 + 40 + 3 = 44.
    EXPECT_EQ(button->inputRect(velvane_internal)->bounds(), (rt::Rectangle{-4, -1, 106, 44}));
}

}  // namespace
}  // namespace velvane
