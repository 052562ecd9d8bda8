#pragma once
// The in-game banners below the header: one on the stage at a time, the later ones waiting in
// order of arrival, each shown when the one before it has gone.
#include <memory>
#include <string>

#include "purrloft/ui/NotificationBox.h"
#include "purrloft/ui/NotificationType.h"

namespace purrloft {

class NotificationBoxManager {
public:
    static constexpr const char* BOX_NAME = "notification_box";
    // Where a banner waits before it slides in: right of the stage, 6 points below the header.
    static constexpr double START_X = 320;
    static constexpr double START_Y = 34;

    NotificationBoxManager() = delete;

    // Builds the banner and shows it, or queues it while another shows; a kind other than INFO
    // and ALERT is an argument error.
    static void show(const std::string& type, const std::string& text);
    // The banner on the stage now, or null.
    static NotificationBoxPtr current();
    // Its text ("" when none).
    static std::string currentText();
    // Banners waiting.
    static size_t numQueued();
    // Tests: no banner, no queue.
    static void resetForTest();
};

}  // namespace purrloft
