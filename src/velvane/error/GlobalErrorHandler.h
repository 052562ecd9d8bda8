#pragma once
// Listens to the runtime's uncaught errors, keeps the system's error dialog away and keeps the
// text it composed for each one; it sends nothing.
#include <string>

#include "runtime/signals/Signal.h"

namespace rt {
class App;
struct UncaughtErrorEvent;
}  // namespace rt

namespace velvane {

class GlobalErrorHandler {
public:
    // Subscribes to the app's uncaught errors for as long as the handler lives.
    explicit GlobalErrorHandler(rt::App& events);
    virtual ~GlobalErrorHandler() = default;
    GlobalErrorHandler(const GlobalErrorHandler&) = delete;
    GlobalErrorHandler& operator=(const GlobalErrorHandler&) = delete;

    const std::string& lastLogMessage() const { return lastLogMessage_; }

protected:
    virtual void onUncaughtError(rt::UncaughtErrorEvent& event);
    std::string lastLogMessage_;

private:
    rt::ScopedConnection connection_;
};

}  // namespace velvane
