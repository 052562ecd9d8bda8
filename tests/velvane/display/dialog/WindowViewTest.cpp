#include "velvane/display/dialog/WindowView.h"

#include <gtest/gtest.h>

#include "runtime/display/Stage.h"
#include "velvane/display/dialog/DialogTestApp.h"

namespace velvane {
namespace {

using WindowViewTest = test::DialogTestApp;

TEST_F(WindowViewTest, FrameHeaderAndBodyColours) {
    auto view = std::make_shared<WindowView>(300, 137);
    EXPECT_EQ(view->viewWidth(), 300u);
    EXPECT_EQ(view->viewHeight(), 137u);
    // Frame, two upper header bands, lower header, seam, three body bands.
    EXPECT_EQ(view->numQuads(), 8);
    view->setPosition(10, 100);
    headless->stage().addChild(view);
    auto at = [&](double x, double y) {
        return headless->pixel(static_cast<int>((10 + x) * 2), static_cast<int>((100 + y) * 2));
    };
    EXPECT_EQ(at(0.5, 50), 0x666666u);
    EXPECT_EQ(at(299.5, 50), 0x666666u);
    EXPECT_EQ(at(150, 136.5), 0x666666u);
    EXPECT_EQ(at(150, 22), 0xFF8800u);  // the seam bar
    EXPECT_GE((at(150, 2.1) >> 8) & 0xFF, 0xF0u);  // pale top of the header
    EXPECT_EQ(at(150, 45), 0xFFFFFFu);   // white top of the body
    const uint32_t bottom = at(150, 134.8);
    EXPECT_EQ(bottom >> 16, 0xFFu);
    EXPECT_GT((bottom >> 8) & 0xFF, 0xE0u);
    EXPECT_LT(bottom & 0xFF, 0x90u);  // yellow at the bottom
}

}  // namespace
}  // namespace velvane
