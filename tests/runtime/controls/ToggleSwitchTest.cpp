/*
 * Drives a toggle switch with taps, swipes and direct calls, counting change events along the way.
 * The steps build on each other: each starts from the side and the count that the previous one
 * left.
 */
#include "runtime/controls/ToggleSwitch.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/HeadlessApp.h"

namespace rt::controls {
namespace {

TEST(ToggleSwitchTest, TapsFlipSwipesChooseASideAndEveryChangeIsTold) {
    test::HeadlessApp h;
    auto toggle = std::make_shared<ToggleSwitch>();
    toggle->setPosition(100, 100);
    h.stage().addChild(toggle);
    int changes = 0;
    toggle->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    const Rectangle b = toggle->getBounds(nullptr);
    const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    // The thumb's resting place when on; when off it rests at 0.
    const double onX = b.width - b.height;

    toggle->setIsSelected(false);  // no change: nothing told
    EXPECT_EQ(changes, 0);
    h.tap(cx, cy);
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(changes, 1);
    // The thumb slides on the animation clock.
    EXPECT_LT(toggle->thumb()->x(), onX);
    h.advanceSeconds(ToggleSwitch::THUMB_DURATION / 2);
    EXPECT_GT(toggle->thumb()->x(), 0);
    EXPECT_LT(toggle->thumb()->x(), onX);
    h.advanceSeconds(ToggleSwitch::THUMB_DURATION / 2);
    EXPECT_DOUBLE_EQ(toggle->thumb()->x(), onX);

    // A swipe picks the side by its direction instead of flipping, so this one changes nothing.
    h.drag(cx - 20, cy, cx + 20, cy, 3);  // a swipe towards the side it is on already
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(changes, 1);
    h.drag(cx + 20, cy, cx - 20, cy, 3);
    EXPECT_FALSE(toggle->isSelected());
    EXPECT_EQ(changes, 2);

    toggle->setIsSelected(true);  // by code: at once, and told
    // No time has passed since the call, so the thumb was not animated.
    EXPECT_DOUBLE_EQ(toggle->thumb()->x(), onX);
    EXPECT_EQ(changes, 3);
    toggle->setEnabled(false);
    h.tap(cx, cy);
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace rt::controls
