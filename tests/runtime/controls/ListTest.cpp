#include "runtime/controls/List.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Quad.h"
#include "support/HeadlessApp.h"

namespace rt::controls {
namespace {

ListCollectionPtr numbered(int count) {
    std::vector<ListItem> items;
    for (int i = 0; i < count; ++i) items.push_back({"row " + std::to_string(i), Value(i), nullptr});
    return std::make_shared<ListCollection>(std::move(items));
}

// A 320 x 365 list at y 20 with rows of 50 points: 8 rows in view, a ninth partly.
struct Fixture {
    test::HeadlessApp h;
    ListPtr list = std::make_shared<List>(320, 365);
    std::vector<std::string> events;

    explicit Fixture(int count) {
        list->setY(20);
        list->setItemHeight(50);
        list->setDataProvider(numbered(count));
        list->addEventListener(Event::CHANGE, [this](Event&) {
            events.push_back("change " + std::to_string(list->selectedIndex()));
        });
        list->addEventListener(Event::TRIGGERED, [this](Event& e) {
            events.push_back("triggered " + std::to_string(std::any_cast<int>(e.data())));
        });
        h.stage().addChild(list);
        h.stepFrame();
    }
    // The stage y of the middle of a row in view.
    double rowY(int index) const { return 20 + index * 50 - list->verticalScrollPosition() + 25; }
    // Every row in view has a renderer showing its own item, where it belongs.
    ::testing::AssertionResult rowsInViewAreShown() const {
        const double top = list->verticalScrollPosition();
        for (int i = std::max(0, static_cast<int>(top / 50)); i * 50 < top + 365 && i < list->dataProvider()->length(); ++i) {
            ListItemRenderer* row = list->rendererAt(i);
            if (!row) return ::testing::AssertionFailure() << "no renderer for row " << i << " at " << top;
            if (row->labelField()->text() != "row " + std::to_string(i) || row->y() != i * 50 || !row->visible())
                return ::testing::AssertionFailure() << "row " << i << " shows " << row->labelField()->text();
        }
        return ::testing::AssertionSuccess();
    }
};

TEST(ListTest, AThousandRowsCostTheRenderersOfTheRowsInViewWhileTheListScrolls) {
    for (int count : {10, 1000}) {
        Fixture f(count);
        EXPECT_DOUBLE_EQ(f.list->maxVerticalScrollPosition(), std::max(0.0, count * 50.0 - 365));
        EXPECT_TRUE(f.rowsInViewAreShown());
        const int inView = 365 / 50 + 2;  // a row cut at the top and one at the bottom
        EXPECT_LE(f.list->numItemRenderers(), inView);
        // Dragged, flung and scrolled by code from end to end.
        for (int i = 0; i < 20; ++i) {
            f.h.drag(160, 300, 160, 60, 4);
            f.h.advanceSeconds(0.2);
            EXPECT_LE(f.list->numItemRenderers(), inView) << count;
            EXPECT_TRUE(f.rowsInViewAreShown()) << count;
        }
        for (double y : {0.0, 24975.0, 49635.0, 12345.0, 1e9}) {
            f.list->scrollToPosition(NAN, y);
            f.h.stepFrame();
            EXPECT_TRUE(f.rowsInViewAreShown()) << y;
        }
        f.list->scrollToPosition(NAN, 0, 2);
        f.h.advanceSeconds(2);
        EXPECT_EQ(f.list->verticalScrollPosition(), 0);
        EXPECT_TRUE(f.rowsInViewAreShown());
        EXPECT_LE(f.list->numItemRenderers(), inView) << count;
    }
}

TEST(ListTest, TapsSelectTriggerAndClearAsTheListAllows) {
    Fixture f(30);
    f.h.tap(100, f.rowY(2));
    f.h.tap(100, f.rowY(2));
    f.h.tap(100, f.rowY(5));
    EXPECT_EQ(f.list->selectedIndex(), 5);
    EXPECT_EQ(f.list->selectedItem()->label, "row 5");
    EXPECT_TRUE(f.list->rendererAt(5)->isSelected());
    EXPECT_FALSE(f.list->rendererAt(2)->isSelected());
    f.list->setSelectedIndex(-1);
    EXPECT_EQ(f.events, (std::vector<std::string>{"triggered 2", "change 2", "triggered 2", "triggered 5", "change 5",
                                                  "change -1"}));
    EXPECT_EQ(f.list->selectedItem(), nullptr);

    // A drag that scrolls the list selects nothing; a press that strays off the row neither.
    f.events.clear();
    f.h.drag(100, f.rowY(4), 100, f.rowY(1), 5);
    f.h.advanceSeconds(4);
    ASSERT_FALSE(f.list->isScrolling());
    f.h.touchBegan(100, f.rowY(3));
    f.h.touchMoved(100 + 400, f.rowY(3));
    f.h.touchEnded(100 + 400, f.rowY(3));
    EXPECT_TRUE(f.events.empty());

    // A list that cannot be selected still tells of taps.
    f.list->setIsSelectable(false);
    f.list->scrollToPosition(NAN, 0);
    f.h.stepFrame();
    f.h.tap(100, f.rowY(3));
    EXPECT_EQ(f.list->selectedIndex(), -1);
    EXPECT_EQ(f.events, (std::vector<std::string>{"triggered 3"}));
}

TEST(ListTest, RowsFollowTheirDataAndAccessoriesKeepTheirOwnTouches) {
    Fixture f(3);
    f.list->setSelectedIndex(2);
    f.list->dataProvider()->setItemAt({"changed", Value(), nullptr}, 0);
    f.h.stepFrame();
    EXPECT_EQ(f.list->rendererAt(0)->labelField()->text(), "changed");
    f.list->dataProvider()->removeItemAt(2);
    EXPECT_EQ(f.list->selectedIndex(), -1);
    f.h.stepFrame();
    EXPECT_EQ(f.list->rendererAt(2), nullptr);
    EXPECT_FALSE(f.list->rendererAt(1)->labelField()->text().empty());

    // A switch-like accessory at the row's right end: a tap on it is not a tap on the row.
    auto knob = std::make_shared<Quad>(40, 20);
    int knobTouches = 0;
    knob->addEventListener(Event::TOUCH, [&](Event&) { ++knobTouches; });
    f.list->dataProvider()->setItemAt({"BGM", Value(), knob}, 1);
    f.h.stepFrame();
    const Rectangle k = knob->getBounds(nullptr);
    EXPECT_NEAR(k.right(), 320 - 12, 1e-9);
    EXPECT_NEAR(k.y + k.height / 2, f.rowY(1), 1e-9);
    f.events.clear();
    f.h.tap(k.x + 5, k.y + 5);
    EXPECT_EQ(knobTouches, 2);
    EXPECT_TRUE(f.events.empty());
    f.h.tap(40, f.rowY(1));
    EXPECT_EQ(f.events, (std::vector<std::string>{"triggered 1", "change 1"}));

    // A new list of items replaces the old one.
    f.list->setDataProvider(numbered(1));
    f.h.stepFrame();
    EXPECT_EQ(f.list->rendererAt(0)->labelField()->text(), "row 0");
    EXPECT_EQ(knob->parent(), nullptr);
}

}  // namespace
}  // namespace rt::controls
