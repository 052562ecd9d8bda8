/*
 * Moves an item by the distance between its current bounds and the wanted place.
 */
#include "runtime/controls/Layout.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace rt::controls {

void Layout::placeItem(DisplayObject& item, double x, double y) {
    const Rectangle b = item.bounds();
    // With x at 50 and bounds starting at 30, a target of 0 gives 20.
    item.setPosition(item.x() + x - b.x, item.y() + y - b.y);
}

}  // namespace rt::controls
