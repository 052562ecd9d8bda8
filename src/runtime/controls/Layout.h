#pragma once
// How a container's items are arranged: a layout moves each item so that its bounds land at
// their place and answers the size of the whole arrangement. Items keep their own size; an
// item's pivot and scale are honoured because its bounds are what is placed.
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt::controls {

enum class HorizontalAlign { LEFT, CENTER, RIGHT };

struct LayoutSize {
    double width = 0;
    double height = 0;
};

class Layout {
public:
    virtual ~Layout() = default;
    // Places the items, children of one container, in that container's space for a view of the
    // given size, and returns the extent of the arrangement from (0, 0), paddings included.
    virtual LayoutSize arrange(const std::vector<DisplayObject*>& items, double viewWidth, double viewHeight) = 0;

protected:
    // Moves the item so that the top left of its bounds (in its parent) is at (x, y).
    static void placeItem(DisplayObject& item, double x, double y);
};

}  // namespace rt::controls
