#pragma once
// The in-game banners below the header: one at a time in order of arrival, each for 3 seconds
// of frame time on the framework's top layer.
#include <memory>
#include <string>

#include "purrloft/ui/NotificationType.h"

namespace rt {
class Sprite;
}

namespace purrloft {

class NotificationBoxManager {
public:
    static constexpr const char* BOX_NAME = "notification_box";
    static constexpr double SHOW_SECONDS = 3;

    NotificationBoxManager() = delete;

    // Shows the banner, or queues it while another shows; a kind other than INFO and ALERT is an
    // argument error.
    static void show(const std::string& type, const std::string& text);
    // The banner showing now, or null.
    static std::shared_ptr<rt::Sprite> current();
    // The text of the banner showing now ("" when none).
    static std::string currentText();
    // Tests: no banner, no queue.
    static void resetForTest();
};

}  // namespace purrloft
