#pragma once
// Work handed to the frame thread's Deliver phase of the next frame of an app: how extensions
// raise their events after the call that caused them has returned, never inside it. What is
// posted while a delivery runs waits for the following frame. A delivery that throws is reported
// as the app reports uncaught errors and the others still run. Dropping the queue drops what it
// still holds, and a delivery that destroys the queue's owner ends the rest of that batch.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/signals/Signal.h"

namespace rt {

class App;

class DeliveryQueue {
public:
    // Without an app nothing is delivered until deliverNow() (tests without a main loop).
    explicit DeliveryQueue(App* app);
    ~DeliveryQueue();
    DeliveryQueue(const DeliveryQueue&) = delete;
    DeliveryQueue& operator=(const DeliveryQueue&) = delete;

    void post(std::function<void()> fn);
    bool empty() const { return queued_.empty(); }
    // Runs what is queued now; the app's Deliver phase calls it.
    void deliverNow();

private:
    App* app_;
    std::vector<std::function<void()>> queued_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ScopedConnection hook_;
};

}  // namespace rt
