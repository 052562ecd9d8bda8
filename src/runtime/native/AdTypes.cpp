/*
 * Builds readable text from ad events, adding a field only where it applies.
 */
#include "runtime/native/AdTypes.h"

namespace rt::native {

const char* adEventTypeName(AdEventType type) {
    switch (type) {
    case AdEventType::LOADED: return "loaded";
    case AdEventType::FAILED_TO_LOAD: return "failedToLoad";
    case AdEventType::OPENED: return "opened";
    case AdEventType::CLOSED: return "closed";
    case AdEventType::REWARDED: return "rewarded";
    }
    // Reached only by a value cast from outside the enum.
    return "unknown";
}

std::string AdEvent::toString() const {
    std::string text = std::string("[AdEvent type=") + adEventTypeName(type);
    // Tested by type since 0 is a real error code, so the number alone cannot tell a failure.
    if (type == AdEventType::FAILED_TO_LOAD) text += " errorCode=" + std::to_string(errorCode);
    if (!message.empty()) text += " message=" + message;
    if (type == AdEventType::REWARDED) text += " reward=" + rewardType;
    return text + "]";
}

}  // namespace rt::native
