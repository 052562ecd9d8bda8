/*
 * Formats an event as text from its type and bubbling flag alone.
 */
#include "runtime/display/Event.h"

namespace rt {

std::string Event::toString() const {
    return "[Event type=\"" + type_ + "\" bubbles=" + (bubbles_ ? "true" : "false") + "]";
}

}  // namespace rt
