#pragma once
// The base of the ad network's banner views, interstitials and rewarded videos: one signal per
// event type. The network sends every event on a later frame than the call that caused it.
#include <map>

#include "runtime/native/AdTypes.h"
#include "runtime/signals/Signal.h"

namespace rt::native {

class AdObject {
public:
    virtual ~AdObject();
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    // Listeners of one event type; re-adding a connected handle adds nothing.
    Signal<const AdEvent&>& on(AdEventType type) { return signals_[type]; }
    // Sends the event to its type's listeners (implementations call it from a delivery).
    void dispatch(const AdEvent& event) { on(event.type).dispatch(event); }

protected:
    AdObject() = default;

private:
    std::map<AdEventType, Signal<const AdEvent&>> signals_;
};

}  // namespace rt::native
