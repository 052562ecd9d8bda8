/*
 * Gives controls a fixed box that decides both bounds and hits, and forwards touch and removal
 * events to virtual handlers that subclasses override.
 */
#include "runtime/controls/Control.h"

#include <cmath>

namespace rt::controls {

Control::Control() {
    addEventListener(Event::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& e) {
        // Reacts to the control's own removal, not to an event targeted at another object.
        if (e.target() == this) onLeftStage();
    });
}

void Control::setControlSize(double width, double height) {
    width_ = std::isfinite(width) && width > 0 ? width : 0;
    height_ = std::isfinite(height) && height > 0 ? height : 0;
}

Rectangle Control::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBox(width_, height_);
}

DisplayObject* Control::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // Tested before the children, so a part sticking out of the box takes no touches there.
    if (!Rectangle{0, 0, width_, height_}.contains(local.x, local.y)) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return this;
}

}  // namespace rt::controls
