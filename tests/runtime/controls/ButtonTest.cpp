/*
 * Puts buttons on a headless stage, sends them touches and counts the TRIGGERED events. The first
 * test takes a button by itself, its size and which releases count. The second puts one inside a
 * scroll view, where a drag must go to the view and a tap to the button.
 */
#include "runtime/controls/Button.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/controls/ScrollContainer.h"
#include "runtime/controls/Theme.h"
#include "runtime/controls/VerticalLayout.h"
#include "support/HeadlessApp.h"

namespace rt::controls {
namespace {

struct Fixture {
    test::HeadlessApp h;
    ButtonPtr button = std::make_shared<Button>("端末に保存");
    int triggered = 0;
    Fixture() {
        button->setPosition(50, 100);
        // The listener keeps the address of this fixture, so a Fixture must not be copied or
        // moved.
        button->addEventListener(Event::TRIGGERED, [this](Event&) { ++triggered; });
        h.stage().addChild(button);
    }
};

TEST(ButtonTest, ItIsAsWideAsItsLabelUnlessSizedAndTriggersOnARelease) {
    Fixture f;
    const Theme& theme = Theme::current();
    const double labelWidth = f.button->labelField()->textBounds().width;
    EXPECT_GT(labelWidth, 20);
    EXPECT_NEAR(f.button->buttonWidth(), labelWidth + 2 * theme.buttonPaddingX, 1.5);
    EXPECT_EQ(f.button->buttonHeight(), theme.buttonHeight);
    f.button->setSize(200, 40);
    EXPECT_EQ(f.button->getBounds(nullptr), (Rectangle{50, 100, 200, 40}));
    f.button->setWidth(NAN);  // back to the label's width, the height kept
    EXPECT_NEAR(f.button->buttonWidth(), labelWidth + 2 * theme.buttonPaddingX, 1.5);
    EXPECT_EQ(f.button->buttonHeight(), 40);

    struct Case {
        const char* what;
        double moveX, moveY, endX, endY;
        int triggers;
    };
    // The button starts at (50, 100) and is 40 high, so the touch begins 10 points inside its left
    // and top edges. A release at x 40 is 10 points outside and still counts, while y 300 is far
    // below the bottom at 140. Straying does not cancel the press for good: the place of the
    // release decides.
    const Case cases[] = {
        {"released on it", 60, 110, 60, 110, 1},
        {"released within the margin", 60, 110, 50 - 10, 110, 1},
        {"strayed and released outside", 60, 300, 60, 300, 0},
        {"strayed and came back", 60, 300, 60, 110, 1},
    };
    for (const Case& c : cases) {
        f.triggered = 0;
        f.h.touchBegan(60, 110);
        EXPECT_TRUE(f.button->isDown()) << c.what;
        f.h.touchMoved(c.moveX, c.moveY);
        f.h.touchEnded(c.endX, c.endY);
        // The button comes up at the end of each touch, whether or not it triggered.
        EXPECT_FALSE(f.button->isDown()) << c.what;
        EXPECT_EQ(f.triggered, c.triggers) << c.what;
    }

    f.triggered = 0;
    f.button->setEnabled(false);
    f.h.tap(60, 110);
    EXPECT_EQ(f.triggered, 0);
    EXPECT_EQ(f.button->labelField()->color(), theme.disabledTextColor);
}

TEST(ButtonTest, AButtonInAScrollViewIsLetGoWhenTheViewIsDraggedAndTriggersOnATap) {
    test::HeadlessApp h;
    auto view = std::make_shared<ScrollContainer>(320, 200);
    view->setLayout(std::make_shared<VerticalLayout>());
    auto button = view->add(std::make_shared<Button>("ボタン"));
    button->setSize(320, 100);
    // The two buttons are 100 and 400 high in a view of 200, so there is something to scroll.
    view->addChild(std::make_shared<Button>("下"))->setHeight(400);
    h.stage().addChild(view);
    int triggered = 0;
    button->addEventListener(Event::TRIGGERED, [&](Event&) { ++triggered; });
    h.drag(100, 80, 100, 60, 4);  // 20 points: the view takes the touch, the finger never left the button
    EXPECT_EQ(triggered, 0);
    EXPECT_FALSE(button->isDown());
    EXPECT_GT(view->verticalScrollPosition(), 0);
    h.advanceSeconds(3);
    // The drag left the view scrolled, so it is put back to the top, where the button covers y 0
    // to 100 and the tap at y 50 hits it.
    view->scrollToPosition(NAN, 0);
    h.tap(100, 50);
    EXPECT_EQ(triggered, 1);
}

}  // namespace
}  // namespace rt::controls
