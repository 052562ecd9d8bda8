/*
 * Checks that the stats box, switched by static calls, joins the stage without taking touches,
 * returns to the top at the next frame and leaves the stage when hidden.
 */
#include "runtime/display/StatsDisplay.h"

#include <gtest/gtest.h>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "support/HeadlessApp.h"

namespace rt {
namespace {

TEST(StatsDisplayTest, ShowsAboveLaterChildrenAndHidesAgain) {
    test::HeadlessApp h;
    StatsDisplay::setShown(true);
    ASSERT_TRUE(StatsDisplay::isShown());
    // Held here so that its parent can still be examined after hiding.
    const auto box = StatsDisplay::box();
    EXPECT_FALSE(box->touchable());
    EXPECT_EQ(box->parent(), &h.stage());

    // Something added to the stage later goes below the box at the next frame.
    h.stage().addChild(std::make_shared<Quad>(320, 480, 0xFF0000));
    h.stepFrame();
    EXPECT_EQ(h.stage().getChildAt(h.stage().numChildren() - 1), box);

    StatsDisplay::setShown(false);
    EXPECT_FALSE(StatsDisplay::isShown());
    EXPECT_EQ(box->parent(), nullptr);
    h.stepFrame();
}

// The request is dropped, not remembered as shown.
TEST(StatsDisplayTest, HiddenWithoutAnApp) {
    StatsDisplay::setShown(true);
    EXPECT_FALSE(StatsDisplay::isShown());
}

}  // namespace
}  // namespace rt
