/*
 * Runs an actor's current update function, which may replace itself while it runs. An empty
 * function becomes noWork, so runUpdate needs no check.
 */
#include "velvane/Actor.h"

namespace velvane {

Actor::Actor() : updateFunc_(&Actor::noWork) {}

Actor::~Actor() = default;

void Actor::update(double dt) { runUpdate(dt); }

void Actor::runUpdate(double dt) {
    struct Depth {
        Actor& a;
        explicit Depth(Actor& actor) : a(actor) { ++a.calling_; }
        ~Depth() {
            // Only the outermost call frees the retired function, since an inner one may return
            // while it still runs.
            if (--a.calling_ == 0) a.retired_ = nullptr;
        }
    } depth(*this);
    updateFunc_(dt);
}

void Actor::setUpdateFunc(UpdateFunc func) {
    if (!func) func = &Actor::noWork;
    // Destroying the closure that is executing would pull its captures from under it.
    if (calling_ > 0 && !retired_) retired_ = std::move(updateFunc_);
    updateFunc_ = std::move(func);
    updateTime_ = 0;
}

void Actor::setNextFunc(double seconds, UpdateFunc func) {
    nextFunc_ = std::move(func);
    nextTime_ = seconds;
}

}  // namespace velvane
