#include "runtime/controls/TiledRowsLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"

namespace rt::controls {
namespace {

TEST(TiledRowsLayoutTest, TilesFillRowsAsTheWidthAllowsAndTheGridStandsCentred) {
    // The picture book: 80-point cells, gap 18, margins top 46, left 0, bottom 42.
    TiledRowsLayout layout;
    layout.setGap(18);
    layout.paddingTop = 46;
    layout.paddingBottom = 42;
    EXPECT_EQ(layout.columnsFor(320, 80), 3);
    EXPECT_EQ(layout.columnsFor(80 * 4 + 18 * 3, 80), 4);
    EXPECT_EQ(layout.columnsFor(10, 80), 1);
    struct Case {
        int cells;
        int rows;
    };
    for (const Case& c : {Case{18, 6}, Case{31, 11}}) {
        Sprite content;
        std::vector<DisplayObject*> items;
        for (int i = 0; i < c.cells; ++i) items.push_back(content.add(std::make_shared<Quad>(80, 80)).get());
        const LayoutSize size = layout.arrange(items, 320, 385);
        EXPECT_DOUBLE_EQ(size.height, 46 + c.rows * 80 + (c.rows - 1) * 18 + 42) << c.cells;
        EXPECT_DOUBLE_EQ(size.width, 320);
        // Three columns of 80 with two gaps of 18 leave 22 on each side.
        EXPECT_EQ(items[0]->bounds(), (Rectangle{22, 46, 80, 80}));
        EXPECT_EQ(items[2]->bounds(), (Rectangle{218, 46, 80, 80}));
        EXPECT_EQ(items[4]->bounds(), (Rectangle{120, 144, 80, 80}));
        // A short last row starts at the grid's left.
        EXPECT_DOUBLE_EQ(items.back()->x(), (c.cells - 1) % 3 == 0 ? 22 : items[(c.cells - 1) % 3]->x());
    }
    // Smaller items are centred in their tile.
    Sprite content;
    auto big = content.add(std::make_shared<Quad>(80, 80));
    auto small = content.add(std::make_shared<Quad>(40, 20));
    layout.horizontalAlign = HorizontalAlign::LEFT;
    layout.arrange({big.get(), small.get()}, 320, 385);
    EXPECT_EQ(small->bounds(), (Rectangle{98 + 20, 46 + 30, 40, 20}));
}

}  // namespace
}  // namespace rt::controls
