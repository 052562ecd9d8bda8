#pragma once
// Listeners by event type; bubbling events travel from the target up through its ancestors.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/display/Event.h"
#include "runtime/signals/Signal.h"

namespace rt {

class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    Connection addEventListener(const std::string& type, Listener listener);
    void removeEventListener(const std::string& type, const Connection& listener);
    // Without a type, every listener of every type.
    void removeEventListeners(const std::string& type = {});
    bool hasEventListener(const std::string& type) const;

    // Sets the target, runs this object's listeners and, for a bubbling event, those of each
    // ancestor (bubbleParent) in turn until one stops the propagation.
    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

protected:
    // The next object a bubbling event reaches; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Runs only this object's listeners with currentTarget set; used by broadcasts.
    void invokeListeners(Event& event);
    static void setTarget(Event& event, EventDispatcher* target) { event.target_ = target; }

private:
    std::map<std::string, std::unique_ptr<Signal<Event&>>, std::less<>> listeners_;
};

}  // namespace rt
