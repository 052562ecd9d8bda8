/*
 * Turns each uncaught error of the app into one line of text that ends with the current actor, and
 * keeps the latest only.
 */
#include "velvane/error/GlobalErrorHandler.h"

#include "runtime/app/App.h"
#include "runtime/base/Number.h"
#include "velvane/error/ErrorUtil.h"

namespace velvane {

// The listener captures this, so it must not outlive the handler. connection_ is declared after
// lastLogMessage_ and is therefore destroyed first.
GlobalErrorHandler::GlobalErrorHandler(rt::App& events)
    : connection_(events.sigUncaughtError().add([this](rt::UncaughtErrorEvent& event) { onUncaughtError(event); })) {}

void GlobalErrorHandler::onUncaughtError(rt::UncaughtErrorEvent& event) {
    event.preventDefault();
    std::string text;
    if (!event.error) {
        // An error event rather than a thrown value: its number and its text.
        text = rt::numberToString(event.errorID) + ":" + event.message;
    } else {
        try {
            // The event holds only an exception_ptr, so it is rethrown to read the message; other
            // thrown types fall back on the event's own text.
            std::rethrow_exception(event.error);
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
            text = event.message;
        }
    }
    lastLogMessage_ = text + ErrorUtil::currentActorSuffix();
}

}  // namespace velvane
