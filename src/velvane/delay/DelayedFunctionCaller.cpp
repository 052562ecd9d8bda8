#include "velvane/delay/DelayedFunctionCaller.h"

#include <algorithm>

#include "runtime/base/Error.h"

namespace velvane {

namespace {
std::shared_ptr<DelayedFunctionCaller>& slot() {
    static std::shared_ptr<DelayedFunctionCaller> instance;
    return instance;
}
bool creating = false;
}  // namespace

DelayedFunctionCaller& DelayedFunctionCaller::instance() { return *instancePtr(); }

std::shared_ptr<DelayedFunctionCaller> DelayedFunctionCaller::instancePtr() {
    auto& s = slot();
    if (!s) {
        creating = true;
        try {
            s = std::make_shared<DelayedFunctionCaller>();
        } catch (...) {
            creating = false;
            throw;
        }
        creating = false;
    }
    return s;
}

void DelayedFunctionCaller::resetForTest() { slot().reset(); }

DelayedFunctionCaller::DelayedFunctionCaller() {
    if (!creating) throw rt::IllegalOperationError("DelayedFunctionCallerはシングルトンです");
    setUpdateFunc([this](double dt) { runDue(dt); });
}

void DelayedFunctionCaller::addFunction(DelayedFunctionPtr call) {
    if (call) functions_.push_back(std::move(call));
}

void DelayedFunctionCaller::removeFunction(const DelayedFunction* call) {
    auto it = std::find_if(functions_.begin(), functions_.end(), [&](const auto& f) { return f.get() == call; });
    if (it != functions_.end()) functions_.erase(it);
}

void DelayedFunctionCaller::removeAll() { functions_.clear(); }

void DelayedFunctionCaller::runDue(double dt) {
    // The list is live: calls appended by a running call are advanced in this same walk. A call
    // is taken off as soon as it has run, so an error further on cannot make it run again.
    size_t i = 0;
    while (i < functions_.size()) {
        DelayedFunctionPtr call = functions_[i];  // the call may remove itself or everything
        call->advanceTime(dt);
        if (!call->isComplete()) {
            ++i;
            continue;
        }
        if (i < functions_.size() && functions_[i] == call) {
            functions_.erase(functions_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            auto it = std::find(functions_.begin(), functions_.end(), call);
            if (it != functions_.end()) {
                const auto at = static_cast<size_t>(it - functions_.begin());
                functions_.erase(it);
                if (at < i) --i;
            }
            // Calls before i that the call removed shifted the list; stay at the same index.
            i = std::min(i, functions_.size());
        }
    }
}

}  // namespace velvane
