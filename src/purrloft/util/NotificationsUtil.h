#pragma once
// The game's one local notification: the moment the rent box will be full.
#include <optional>
#include <string>

namespace purrloft {

class NotificationsUtil {
public:
    static constexpr const char* DEFAULT_CHANNEL = "default01";
    static constexpr int ID_MAX_RENT = 228;

    // Cancels the pending rent-full notification and schedules one for the date (ms since the
    // epoch) with the title "家賃MAX!" and the text "家賃がたまったよ。フフフ…".
    static void setMaxRentNotification(double date);
    // Cancels the pending notification of that id.
    static void cancel(int id);

    // The fire date of the pending rent-full notification, if one is scheduled.
    static std::optional<double> pendingMaxRentDate();
    static void resetForTest();
};

}  // namespace purrloft
