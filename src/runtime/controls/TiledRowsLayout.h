#pragma once
// Items in rows of equal tiles (the largest item's size), as many tiles to a row as the view's
// width holds between the paddings, rows top to bottom. The grid stands centred across the
// view by default; each item is centred in its tile.
#include "runtime/controls/Layout.h"

namespace rt::controls {

class TiledRowsLayout : public Layout {
public:
    double horizontalGap = 0, verticalGap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::CENTER;

    void setGap(double both) { horizontalGap = verticalGap = both; }
    void setPadding(double all) { paddingTop = paddingRight = paddingBottom = paddingLeft = all; }
    LayoutSize arrange(const std::vector<DisplayObject*>& items, double viewWidth, double viewHeight) override;
    // Tiles to a row for that view width and tile width: at least one.
    int columnsFor(double viewWidth, double tileWidth) const;
};

}  // namespace rt::controls
