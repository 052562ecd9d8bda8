/*
 * Subscribes to an app's uncaught-error signal, cancels each event's default handling and keeps a
 * copy that summary() prints.
 */
#include "support/UncaughtErrors.h"

namespace rt::test {

UncaughtErrors::UncaughtErrors(App& app)
    : connection_(app.sigUncaughtError().add([this](UncaughtErrorEvent& event) {
          event.preventDefault();
          events_.push_back(event);
      })) {}

std::string UncaughtErrors::summary() const {
    std::string out;
    for (const auto& e : events_) out += e.toString() + "\n";
    return out;
}

}  // namespace rt::test
