/*
 * Turns a display object's events into signals. The first access to a signal creates it and adds
 * one listener on the owner that forwards matching events; later accesses return the same signal
 * without adding another listener.
 */
#include "velvane/display/DisplaySignals.h"

namespace velvane {

DisplaySignals::EventSignal& DisplaySignals::lazy(std::unique_ptr<EventSignal>& slot, const char* type,
                                                  bool ownOnly) {
    if (!slot) {
        slot = std::make_unique<EventSignal>();
        // The listener holds plain pointers to the signal and the owner. The signal sits on the
        // heap and its slot is not refilled, so the address stays good as long as this
        // DisplaySignals lives.
        EventSignal* signal = slot.get();
        rt::DisplayObject* owner = &owner_;
        // "added" and "removed" bubble; a child's events are not the owner's.
        owner_.addEventListener(type, [signal, owner, ownOnly](rt::Event& event) {
            if (ownOnly && event.target() != owner) return;
            signal->dispatch(event);
        });
    }
    return *slot;
}

DisplaySignals::EventSignal& DisplaySignals::addedToStage() {
    return lazy(addedToStage_, rt::Event::ADDED_TO_STAGE, false);
}

DisplaySignals::EventSignal& DisplaySignals::added() { return lazy(added_, rt::Event::ADDED, true); }

DisplaySignals::EventSignal& DisplaySignals::removedFromStage() {
    return lazy(removedFromStage_, rt::Event::REMOVED_FROM_STAGE, false);
}

DisplaySignals::EventSignal& DisplaySignals::removed() { return lazy(removed_, rt::Event::REMOVED, true); }

DisplaySignals::TouchSignal& DisplaySignals::rawTouch() {
    if (!rawTouch_) {
        rawTouch_ = std::make_unique<TouchSignal>();
        TouchSignal* signal = rawTouch_.get();
        owner_.addEventListener(rt::Event::TOUCH, [signal](rt::Event& event) {
            // An event sent under the touch type that is not a TouchEvent is dropped.
            if (auto* touch = dynamic_cast<rt::TouchEvent*>(&event)) signal->dispatch(*touch);
        });
    }
    return *rawTouch_;
}

}  // namespace velvane
