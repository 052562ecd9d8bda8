/*
 * Works a picker through taps on a headless stage. Closed, it shows its prompt or the label of the
 * chosen item; a tap opens a popup list, and a tap on a row there selects it and closes the list.
 * Index, label and CHANGE event have to agree, so they are checked together. The second test
 * covers the ways a list closes without a choice.
 */
#include "runtime/controls/PickerList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessApp.h"

namespace rt::controls {
namespace {

ListCollectionPtr amounts(std::vector<int> golds) {
    auto items = std::make_shared<ListCollection>();
    // The label is what the picker shows and the Value what code reads back, so 5 gives "5G" with
    // 5 as its data.
    for (int g : golds) items->addItem({std::to_string(g) + "G", Value(g), nullptr});
    return items;
}

struct Fixture {
    test::HeadlessApp h;
    PickerListPtr picker = std::make_shared<PickerList>();
    int changes = 0;
    explicit Fixture(double y) {
        h.stage().setStageSize(320, 480);
        picker->setPosition(66, y);
        picker->setWidth(200);
        picker->setPrompt("お金がありません");
        picker->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
        h.stage().addChild(picker);
    }
    void tapPicker() {
        const Rectangle b = picker->getBounds(nullptr);
        h.tap(b.x + 20, b.y + b.height / 2);
        h.stepFrame();
    }
    // Taps the middle of a row of the open list.
    void tapRow(int index) {
        ListItemRenderer* row = picker->popupList()->rendererAt(index);
        // A failed ASSERT leaves this helper but not the test that called it, which goes on
        // without the tap.
        ASSERT_NE(row, nullptr);
        const Rectangle r = row->getBounds(nullptr);
        h.tap(r.x + 20, r.y + r.height / 2);
        h.stepFrame();
    }
};

TEST(PickerListTest, APromptUntilChosenAndAListThatOpensWhereItFits) {
    // At 15 the free room is below the field. At 430 just 50 points of the stage remain from the
    // field's top down, so the list has to open above.
    for (double y : {15.0, 430.0}) {
        Fixture f(y);
        EXPECT_EQ(f.picker->labelField()->text(), "お金がありません");
        f.tapPicker();  // no items: nothing opens
        EXPECT_FALSE(f.picker->isOpen());

        f.picker->setDataProvider(amounts({1, 2, 4, 5, 7}));
        f.picker->setSelectedIndex(0);
        EXPECT_EQ(f.picker->labelField()->text(), "1G");
        // A selection made by code sends CHANGE just as a tapped row does.
        EXPECT_EQ(f.changes, 1);
        f.tapPicker();
        ASSERT_TRUE(f.picker->isOpen());
        const Rectangle field = f.picker->getBounds(nullptr), list = f.picker->popupList()->getBounds(nullptr);
        if (y < 100) {
            EXPECT_GT(list.top(), field.bottom()) << y;
        } else {
            EXPECT_LT(list.bottom(), field.top()) << y;
        }
        EXPECT_GE(list.top(), 0);
        EXPECT_LE(list.bottom(), 480);
        EXPECT_TRUE(f.picker->popupList()->rendererAt(0)->isSelected());
        f.tapRow(3);
        EXPECT_FALSE(f.picker->isOpen());
        EXPECT_EQ(f.picker->selectedIndex(), 3);
        EXPECT_EQ(f.picker->selectedItem()->data.asInt(), 5);
        EXPECT_EQ(f.picker->labelField()->text(), "5G");
        EXPECT_EQ(f.changes, 2);

        // A tap beside the open list closes it and changes nothing.
        f.tapPicker();
        ASSERT_TRUE(f.picker->isOpen());
        // x 5 is left of the picker, which starts at 66, and y is at the other end of the stage
        // from the field.
        f.h.tap(5, y < 100 ? 470 : 5);
        EXPECT_FALSE(f.picker->isOpen());
        EXPECT_EQ(f.changes, 2);
    }
}

TEST(PickerListTest, ADisabledOrEmptiedPickerShowsItsPromptAndStaysClosed) {
    Fixture f(100);
    f.picker->setDataProvider(amounts({1, 2}));
    f.picker->setSelectedIndex(1);
    f.tapPicker();
    ASSERT_TRUE(f.picker->isOpen());
    f.picker->setEnabled(false);  // closes it
    EXPECT_FALSE(f.picker->isOpen());
    f.tapPicker();
    EXPECT_FALSE(f.picker->isOpen());
    f.picker->setEnabled(true);
    // The items are removed from the collection the picker already holds, so it has to follow
    // changes made there. Losing the selection is the second change, after setSelectedIndex(1);
    // opening, closing and disabling add none.
    f.picker->dataProvider()->removeAll();
    EXPECT_EQ(f.picker->selectedIndex(), -1);
    EXPECT_EQ(f.picker->labelField()->text(), "お金がありません");
    EXPECT_EQ(f.changes, 2);
    // Leaving the stage closes the list.
    f.picker->setDataProvider(amounts({3}));
    f.tapPicker();
    ASSERT_TRUE(f.picker->isOpen());
    f.picker->removeFromParent();
    EXPECT_FALSE(f.picker->isOpen());
    f.h.stepFrame();
    // Neither the picker nor its popup list may stay behind on the stage.
    EXPECT_EQ(f.h.stage().numChildren(), 0);
}

}  // namespace
}  // namespace rt::controls
