#pragma once
// The stage and touch signals of one display object, each created on its first access: from then
// on it re-sends every such event, earlier events are not reported.
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Touch.h"
#include "runtime/signals/Signal.h"

namespace velvane {

class DisplaySignals {
public:
    using EventSignal = rt::Signal<rt::Event&>;
    using TouchSignal = rt::Signal<rt::TouchEvent&>;

    explicit DisplaySignals(rt::DisplayObject& owner) : owner_(owner) {}
    DisplaySignals(const DisplaySignals&) = delete;
    DisplaySignals& operator=(const DisplaySignals&) = delete;

    EventSignal& addedToStage();
    EventSignal& added();  // the owner itself added to a parent
    EventSignal& removedFromStage();
    EventSignal& removed();  // the owner itself removed from its parent
    TouchSignal& rawTouch();  // every touch event on the owner or its children

private:
    EventSignal& lazy(std::unique_ptr<EventSignal>& slot, const char* type, bool ownOnly);

    rt::DisplayObject& owner_;
    std::unique_ptr<EventSignal> addedToStage_, added_, removedFromStage_, removed_;
    std::unique_ptr<TouchSignal> rawTouch_;
};

}  // namespace velvane
