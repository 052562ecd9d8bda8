/*
 * Answers questions about touches by walking the display tree upwards from each touch's target.
 * The event's queries filter its stored touches through isTouching and an optional phase, where a
 * null phase accepts all.
 */
#include "runtime/display/Touch.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::HOVER: return "hover";
        case TouchPhase::BEGAN: return "began";
        case TouchPhase::MOVED: return "moved";
        case TouchPhase::STATIONARY: return "stationary";
        case TouchPhase::ENDED: return "ended";
    }
    return "unknown";
}

Point Touch::getLocation(const DisplayObject* space) const {
    // Without a space the stored stage coordinates are returned unconverted.
    if (!space) return {globalX, globalY};
    return space->globalToLocal({globalX, globalY});
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    if (!space) return {previousGlobalX, previousGlobalY};
    return space->globalToLocal({previousGlobalX, previousGlobalY});
}

bool Touch::isTouching(const DisplayObject* object) const {
    if (!object || !target) return false;
    // Starts at the target itself, so an object counts as touched when it was hit directly.
    for (const DisplayObject* o = target; o; o = o->parent()) {
        if (o == object) return true;
    }
    return false;
}

std::vector<Touch> TouchEvent::getTouches(const DisplayObject* target, const TouchPhase* phase) const {
    std::vector<Touch> out;
    for (const Touch& t : touches_) {
        if ((!phase || t.phase == *phase) && t.isTouching(target)) out.push_back(t);
    }
    return out;
}

const Touch* TouchEvent::getTouch(const DisplayObject* target, const TouchPhase* phase) const {
    for (const Touch& t : touches_) {
        // Points into the event's own list, so it must not outlive the event; getTouches hands out
        // copies.
        if ((!phase || t.phase == *phase) && t.isTouching(target)) return &t;
    }
    return nullptr;
}

std::string TouchEvent::toString() const {
    return "[TouchEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") + "]";
}

}  // namespace rt
