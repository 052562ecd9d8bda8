#pragma once
// Touches with their phases, and the touch event that carries them up the display tree.
#include <string>
#include <vector>

#include "runtime/base/Geom.h"
#include "runtime/display/Event.h"

namespace rt {

class DisplayObject;

enum class TouchPhase { HOVER, BEGAN, MOVED, STATIONARY, ENDED };
const char* touchPhaseName(TouchPhase phase);  // "began", "moved", "ended", ...

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    double globalX = 0;  // stage coordinates
    double globalY = 0;
    double previousGlobalX = 0;
    double previousGlobalY = 0;
    int tapCount = 1;
    double timestamp = 0;  // seconds
    DisplayObject* target = nullptr;  // the object hit when the touch began

    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    // Whether the touch's target is the object or one of its descendants.
    bool isTouching(const DisplayObject* object) const;
};

class TouchEvent : public Event {
public:
    TouchEvent(std::vector<Touch> touches, bool shiftKey = false, bool ctrlKey = false)
        : Event(TOUCH, true), touches_(std::move(touches)), shiftKey_(shiftKey), ctrlKey_(ctrlKey) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The touches whose target is the object or inside it, optionally of one phase.
    std::vector<Touch> getTouches(const DisplayObject* target, const TouchPhase* phase = nullptr) const;
    // The first such touch, or null.
    const Touch* getTouch(const DisplayObject* target, const TouchPhase* phase = nullptr) const;
    const Touch* getTouch(const DisplayObject* target, TouchPhase phase) const { return getTouch(target, &phase); }
    bool interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }
    bool shiftKey() const { return shiftKey_; }
    bool ctrlKey() const { return ctrlKey_; }
    std::string toString() const override;

private:
    std::vector<Touch> touches_;
    bool shiftKey_;
    bool ctrlKey_;
};

}  // namespace rt
