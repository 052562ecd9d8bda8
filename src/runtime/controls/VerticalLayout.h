#pragma once
// Items one under the other in child order, a gap between them, inside paddings.
#include "runtime/controls/Layout.h"

namespace rt::controls {

class VerticalLayout : public Layout {
public:
    double gap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    // Where an item narrower than the view stands across it.
    HorizontalAlign horizontalAlign = HorizontalAlign::LEFT;

    void setPadding(double all) { paddingTop = paddingRight = paddingBottom = paddingLeft = all; }
    LayoutSize arrange(const std::vector<DisplayObject*>& items, double viewWidth, double viewHeight) override;
};

}  // namespace rt::controls
