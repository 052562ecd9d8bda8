/*
 * Collects callbacks in queued_ and runs them in posting order, from the frame hook the
 * constructor registers or from a direct deliverNow() call.
 */
#include "runtime/app/DeliveryQueue.h"

#include <utility>

#include "runtime/app/App.h"

namespace rt {

DeliveryQueue::DeliveryQueue(App* app) : app_(app) {
    if (app) hook_ = app->addFrameHook(FramePhase::Deliver, [this] { deliverNow(); });
}

DeliveryQueue::~DeliveryQueue() = default;

void DeliveryQueue::post(std::function<void()> fn) {
    if (fn) queued_.push_back(std::move(fn));
}

void DeliveryQueue::deliverNow() {
    if (queued_.empty()) return;
    // Taking the batch out first lets a callback post() without invalidating this loop's
    // iterators.
    std::vector<std::function<void()>> batch = std::move(queued_);
    queued_.clear();
    // Only locals from here on: a delivery may destroy this queue.
    const std::weak_ptr<bool> alive = alive_;
    App* app = app_;
    for (auto& fn : batch) {
        if (alive.expired()) return;
        if (app) app->guard(fn);
        else fn();
    }
}

}  // namespace rt
