#pragma once
// The game's one contact with the device's local notifications: it sets the extension up with
// the settings record's channel, asks the player's permission and schedules the one
// notification of the game, the moment the rent box will be full.
#include <optional>
#include <string>

#include "async/Future.h"
#include "runtime/native/LocalNotifications.h"

namespace purrloft {

class NotificationsUtil {
public:
    static constexpr const char* DEFAULT_CHANNEL = "default01";
    static constexpr int ID_MAX_RENT = 228;
    static constexpr const char* MAX_RENT_TITLE = "家賃MAX!";
    static constexpr const char* MAX_RENT_TEXT = "家賃がたまったよ。フフフ…";

    NotificationsUtil() = delete;

    // Cancels the rent-full notification and schedules it anew for the date (ms since the
    // epoch), once permission allows; the answer is not awaited.
    static void setMaxRentNotification(double date);
    // Asks for permission and schedules the notification when it is given; the future settles
    // with the answer. Of several requests for one id waiting on the same answer, only the
    // latest is scheduled.
    static async::FuturePtr notify(const rt::native::LocalNotification& notification);
    static void cancel(int id);
    // The extension, set up on first use; null where the device has none.
    static rt::native::LocalNotifications* service();
    static bool isSupported();

    // The fire date of the scheduled rent-full notification, if there is one.
    static std::optional<double> pendingMaxRentDate();
    static void resetForTest();
};

}  // namespace purrloft
