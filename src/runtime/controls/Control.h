#pragma once
// The base of the interface controls: a container that takes exactly the size the control sets
// (its bounds, whatever its parts draw) and every touch inside that size, on a part that takes
// touches or else on itself; the touches that reach it go to onTouch.
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Touch.h"

namespace rt::controls {

class Control : public DisplayObjectContainer {
public:
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;

protected:
    Control();
    // Every touch event that reaches the control, from itself or its parts.
    virtual void onTouch(TouchEvent&) {}
    // After the control has left the stage (a press in progress is to be forgotten).
    virtual void onLeftStage() {}
    double controlWidth() const { return width_; }
    double controlHeight() const { return height_; }
    // Negative, NaN or infinite sizes count as 0.
    void setControlSize(double width, double height);

private:
    double width_ = 0, height_ = 0;
};

}  // namespace rt::controls
