#pragma once
// The actor that runs the pending delayed calls, in registration order, once per frame pass.
#include <memory>
#include <vector>

#include "velvane/InvisibleActor.h"
#include "velvane/VelvaneInternal.h"
#include "velvane/delay/DelayedFunction.h"

namespace velvane {

class DelayedFunctionCaller : public InvisibleActor {
public:
    // Created on first access.
    static DelayedFunctionCaller& instance();
    static std::shared_ptr<DelayedFunctionCaller> instancePtr();
    // Tests: forget the singleton and its pending calls.
    static void resetForTest();

    // Direct construction fails; use instance().
    DelayedFunctionCaller();

    void addFunction(DelayedFunctionPtr call);
    // Changes nothing when the call is no longer pending.
    void removeFunction(const DelayedFunction* call);
    void removeAll();

    const std::vector<DelayedFunctionPtr>& delayedFunctions(VelvaneInternal) const { return functions_; }
    size_t numPending() const { return functions_.size(); }

private:
    void runDue(double dt);

    std::vector<DelayedFunctionPtr> functions_;
};

}  // namespace velvane
