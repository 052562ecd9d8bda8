#pragma once
// One hold on the loading indicator for a service call that ends in its reply or in a fault. The
// fault policy hides the indicator itself before the service's sigFault, so a fault only forgets
// the hold; the reply, or the screen going away first, gives it back.
#include "runtime/signals/Signal.h"

namespace tovaro {

class JsonRpcService;

class LoadingIconHold {
public:
    LoadingIconHold() = default;
    LoadingIconHold(const LoadingIconHold&) = delete;
    LoadingIconHold& operator=(const LoadingIconHold&) = delete;

    // Shows the indicator and listens for the service's next fault. False, and nothing done,
    // while this hold is taken already (a second tap during the call).
    bool take(JsonRpcService& service);
    // Hides the indicator when this hold still has it, and stops listening.
    void release();
    bool held() const { return held_; }

private:
    bool held_ = false;
    rt::ScopedConnection fault_;
};

}  // namespace tovaro
