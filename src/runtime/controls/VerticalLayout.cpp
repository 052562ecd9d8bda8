/*
 * Walks the items once, placing each at a running y that grows by the item's height and, except
 * after the last, by the gap; the returned width comes from the widest item, not from the view.
 */
#include "runtime/controls/VerticalLayout.h"

#include <algorithm>

namespace rt::controls {

LayoutSize VerticalLayout::arrange(const std::vector<DisplayObject*>& items, double viewWidth, double) {
    double y = paddingTop, widest = 0;
    const double room = viewWidth - paddingLeft - paddingRight;
    for (size_t i = 0; i < items.size(); ++i) {
        DisplayObject& item = *items[i];
        const Rectangle b = item.bounds();
        double x = paddingLeft;
        if (horizontalAlign == HorizontalAlign::CENTER) x += (room - b.width) / 2;
        if (horizontalAlign == HorizontalAlign::RIGHT) x += room - b.width;
        placeItem(item, x, y);
        widest = std::max(widest, b.width);
        y += b.height;
        if (i + 1 < items.size()) y += gap;
    }
    return {paddingLeft + widest + paddingRight, y + paddingBottom};
}

}  // namespace rt::controls
