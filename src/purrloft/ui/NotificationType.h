#pragma once
// The two kinds of in-game banner.

namespace purrloft {

struct NotificationType {
    static constexpr const char* INFO = "INFO";
    static constexpr const char* ALERT = "ALERT";
};

}  // namespace purrloft
