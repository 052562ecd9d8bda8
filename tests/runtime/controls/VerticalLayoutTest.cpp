/*
 * Checks that a column layout places items by their bounds and reports the content size. The same
 * three rows are arranged again with other horizontal alignments, then an empty list is tried.
 */
#include "runtime/controls/VerticalLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"

namespace rt::controls {
namespace {

TEST(VerticalLayoutTest, ItemsStackWithGapsInsidePaddingsWhateverTheirPivotAndScale) {
    // A purchase list: gap 10, margins top 46, left 14, bottom 42.
    VerticalLayout layout;
    layout.gap = 10;
    layout.paddingTop = 46;
    layout.paddingLeft = 14;
    layout.paddingBottom = 42;
    Sprite content;
    std::vector<QuadPtr> rows;
    std::vector<DisplayObject*> items;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(content.add(std::make_shared<Quad>(292, 60)));
        items.push_back(rows.back().get());
    }
    // A pressed row: pivot at its centre, scaled down; it is still placed by its bounds.
    rows[1]->setPivotX(146);
    rows[1]->setPivotY(30);
    rows[1]->setScale(0.5);
    const LayoutSize size = layout.arrange(items, 320, 357);
    EXPECT_EQ(rows[0]->bounds(), (Rectangle{14, 46, 292, 60}));
    // Row 1 starts at 46 + 60 + 10 = 116 and is only 30 high at half scale, so row 2 follows at
    // 116 + 30 + 10 = 156.
    EXPECT_EQ(rows[1]->bounds(), (Rectangle{14, 116, 146, 30}));
    EXPECT_EQ(rows[2]->bounds(), (Rectangle{14, 156, 292, 60}));
    EXPECT_DOUBLE_EQ(size.width, 14 + 292);
    EXPECT_DOUBLE_EQ(size.height, 216 + 42);

    struct Case {
        HorizontalAlign align;
        double x;
    };
    // Centring shares out the 14 points left beside the row, giving x 21; right alignment gives
    // 320 - 292 = 28.
    for (const Case& c : {Case{HorizontalAlign::CENTER, 14 + (320 - 14 - 292) / 2.0}, Case{HorizontalAlign::RIGHT, 28}}) {
        layout.horizontalAlign = c.align;
        layout.arrange(items, 320, 357);
        EXPECT_DOUBLE_EQ(rows[0]->x(), c.x);
    }
    // Without items only the paddings count, with no gap.
    EXPECT_DOUBLE_EQ(layout.arrange({}, 320, 357).height, 46 + 42);
}

}  // namespace
}  // namespace rt::controls
