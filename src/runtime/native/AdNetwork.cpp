/*
 * Holds posted functions until step() runs them, each frame through the app's hook or when called
 * directly.
 */
#include "runtime/native/AdNetwork.h"

#include "runtime/app/App.h"

namespace rt::native {

namespace {
AdNetwork* currentNetwork = nullptr;
}

AdNetwork::AdNetwork(App* app) : app_(app) {
    if (app_) hook_ = app_->addFrameHook(FramePhase::Deliver, [this] { step(); });
    currentNetwork = this;
}

AdNetwork::~AdNetwork() {
    // The hook's lambda holds this, so it goes first.
    hook_.disconnect();
    // A newer network may have taken over, and it must stay current.
    if (currentNetwork == this) currentNetwork = nullptr;
}

AdNetwork* AdNetwork::current() { return currentNetwork; }

void AdNetwork::post(std::function<void()> fn) {
    if (fn) posted_.push_back(std::move(fn));
}

void AdNetwork::step() {
    // What the deliveries post in turn waits for the next step.
    auto due = std::move(posted_);
    posted_.clear();
    for (auto& fn : due) {
        if (app_)
            app_->guard(fn);
        else
            fn();
    }
}

}  // namespace rt::native
