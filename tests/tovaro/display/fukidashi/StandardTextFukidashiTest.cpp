/*
 * Checks how a speech balloon combines its background with a text field laid over it. The first
 * two tests read the child order, the values passed on to each child and the effect of the
 * paddings straight after construction. The last one puts two balloons on the stage, steps a frame
 * and samples rendered pixels.
 */
#include "tovaro/display/fukidashi/StandardTextFukidashi.h"

#include <gtest/gtest.h>

#include "tovaro/TovaroTestApp.h"
#include "tovaro/display/fukidashi/Direct.h"

namespace tovaro {
namespace {

using StandardTextFukidashiTest = test::TovaroTestApp;

TEST_F(StandardTextFukidashiTest, TextFieldOverTheBalloonInTheStandardFont) {
    StandardTextFukidashi f("こんにちは", 14, 280, 35, Direct::BOTTOM, 100, false);
    ASSERT_EQ(f.numChildren(), 2);
    EXPECT_EQ(f.getChildAt(0), f.background());
    EXPECT_EQ(f.getChildAt(1), f.textField());
    EXPECT_EQ(f.background()->fukidashiWidth(), 280u);
    EXPECT_EQ(f.background()->tailDirect(), "bottom");
    const auto& t = *f.textField();
    EXPECT_EQ(t.text(), "こんにちは");
    EXPECT_EQ(t.boxWidth(), 280);
    // The text box is taller than the 35 point balloon, so from y 0 it reaches 17 points below it.
    EXPECT_EQ(t.boxHeight(), 52);
    EXPECT_EQ(t.fontName(), "standard_font");
    EXPECT_EQ(t.fontSize(), 14);
    EXPECT_EQ(t.color(), 0x000000u);
    EXPECT_EQ(t.hAlign(), "left");
    EXPECT_EQ(t.vAlign(), "top");
    EXPECT_FALSE(t.touchable());
    EXPECT_EQ(t.x(), 0);
    EXPECT_EQ(t.y(), 0);
}

TEST_F(StandardTextFukidashiTest, CentredTextAndPaddingsMoveTheField) {
    StandardTextFukidashi f("家賃はらうよ", 14, 280, 35, Direct::BOTTOM, 130, true);
    EXPECT_EQ(f.textField()->hAlign(), "center");
    // Each padding moves the field along its own axis only and can be set after construction, in
    // either order.
    f.setPaddingHeight(8);
    EXPECT_EQ(f.textField()->x(), 0);
    EXPECT_EQ(f.textField()->y(), 8);
    f.setPaddingWidth(12);
    EXPECT_EQ(f.textField()->x(), 12);
}

TEST_F(StandardTextFukidashiTest, ScreenshotOfAResidentsBalloon) {
    auto bg = std::make_shared<rt::Quad>(320, 480, 0xA8D8F0);
    stage().addChild(bg);
    auto talk = std::make_shared<StandardTextFukidashi>("やちん、ちゃんとはらうからね！", 14, 280, 35,
                                                        Direct::BOTTOM, 130, true);
    talk->setPaddingHeight(8);
    talk->setPosition(20, 100);
    stage().addChild(talk);
    auto side = std::make_shared<StandardTextFukidashi>("となりのへやは\nにぎやかだね", 14, 150, 60,
                                                        Direct::LEFT_DOWN, 20, false);
    side->setPaddingWidth(12);
    side->setPaddingHeight(10);
    side->setPosition(140, 220);
    stage().addChild(side);
    headless->stepFrame();
    screenshot("balloon");
    // Inside the body the balloon is white, the border dark, below the tail the sky shows.
    EXPECT_EQ(headless->pixel(2 * 30, 2 * 120), 0xFFFFFFu);
    // Half a point in from the left edge and 17 down, which falls on a border tile.
    EXPECT_NE(headless->pixel(2 * 20 + 1, 2 * 117), 0xA8D8F0u);
    // 60 points below the balloon's top, well past its height of 35.
    EXPECT_EQ(headless->pixel(2 * 20, 2 * 160), 0xA8D8F0u);
}

}  // namespace
}  // namespace tovaro
