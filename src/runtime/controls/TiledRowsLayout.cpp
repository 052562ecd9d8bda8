/*
 * Lays items out in a grid of equal cells: a first pass over the bounds finds the largest width
 * and height, the column count follows from the view's width, and a second pass centres each item
 * in its cell.
 */
#include "runtime/controls/TiledRowsLayout.h"

#include <algorithm>
#include <cmath>

namespace rt::controls {

int TiledRowsLayout::columnsFor(double viewWidth, double tileWidth) const {
    const double room = viewWidth - paddingLeft - paddingRight;
    if (!(tileWidth > 0) || !(room > 0)) return 1;
    // n tiles need n - 1 gaps, so one gap is added to the room before dividing: room 320 with
    // tiles of 100 and gaps of 10 gives 330 / 110 = 3. The cap keeps a huge result within int.
    const double n = std::floor((room + horizontalGap) / (tileWidth + horizontalGap));
    return std::max(1, static_cast<int>(std::min(n, 1e6)));
}

LayoutSize TiledRowsLayout::arrange(const std::vector<DisplayObject*>& items, double viewWidth, double) {
    if (items.empty()) return {paddingLeft + paddingRight, paddingTop + paddingBottom};
    double tileW = 0, tileH = 0;
    for (DisplayObject* item : items) {
        const Rectangle b = item->bounds();
        tileW = std::max(tileW, b.width);
        tileH = std::max(tileH, b.height);
    }
    // No more columns than items, so a row that is not full is aligned by its real width.
    const int columns = std::min(columnsFor(viewWidth, tileW), static_cast<int>(items.size()));
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    const double gridW = columns * tileW + (columns - 1) * horizontalGap;
    const double room = viewWidth - paddingLeft - paddingRight;
    double left = paddingLeft;
    if (horizontalAlign == HorizontalAlign::CENTER) left += std::max(0.0, (room - gridW) / 2);
    if (horizontalAlign == HorizontalAlign::RIGHT) left += std::max(0.0, room - gridW);
    for (size_t i = 0; i < items.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const Rectangle b = items[i]->bounds();
        placeItem(*items[i], left + col * (tileW + horizontalGap) + (tileW - b.width) / 2,
                  paddingTop + row * (tileH + verticalGap) + (tileH - b.height) / 2);
    }
    return {std::max(viewWidth, left + gridW + paddingRight),
            paddingTop + rows * tileH + (rows - 1) * verticalGap + paddingBottom};
}

}  // namespace rt::controls
