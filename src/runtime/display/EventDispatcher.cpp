#include "runtime/display/EventDispatcher.h"

#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

namespace {

// Keeps a dispatcher alive while its listeners run, when it is owned by a shared_ptr.
std::shared_ptr<void> keepAlive(EventDispatcher* dispatcher) {
    if (auto* object = dynamic_cast<DisplayObject*>(dispatcher)) return object->weak_from_this().lock();
    return nullptr;
}

}  // namespace

Connection EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) it = listeners_.emplace(type, std::make_unique<Signal<Event&>>()).first;
    // A listener that stops the immediate propagation keeps the later ones of this object from running.
    return it->second->add([fn = std::move(listener)](Event& event) {
        if (!event.stopsImmediatePropagation()) fn(event);
    });
}

void EventDispatcher::removeEventListener(const std::string& type, const Connection& listener) {
    auto it = listeners_.find(type);
    if (it != listeners_.end()) it->second->remove(listener);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    // Signals stay in the map: one of them may be dispatching right now.
    if (type.empty()) {
        for (auto& entry : listeners_) entry.second->removeAll();
        return;
    }
    auto it = listeners_.find(type);
    if (it != listeners_.end()) it->second->removeAll();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && it->second->numListeners() > 0;
}

void EventDispatcher::invokeListeners(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end() || it->second->numListeners() == 0) return;
    event.currentTarget_ = this;
    it->second->dispatch(event);
}

void EventDispatcher::dispatchEvent(Event& event) {
    EventDispatcher* previousTarget = event.target_;
    event.stopsPropagation_ = event.stopsImmediatePropagation_ = false;
    event.target_ = this;

    // The chain is fixed before any listener runs: listeners may move or drop objects of it.
    std::vector<EventDispatcher*> chain{this};
    if (event.bubbles()) {
        for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent()) chain.push_back(p);
    }
    std::vector<std::shared_ptr<void>> alive;
    alive.reserve(chain.size());
    for (EventDispatcher* d : chain) alive.push_back(keepAlive(d));

    for (EventDispatcher* d : chain) {
        d->invokeListeners(event);
        if (event.stopsPropagation()) break;
    }
    event.currentTarget_ = nullptr;
    if (previousTarget) event.target_ = previousTarget;
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

}  // namespace rt
