#include "purrloft/util/NotificationsUtil.h"

namespace purrloft {

namespace {

// Until the device's notification service is connected, the schedule is kept here.
std::optional<double>& pending() {
    static std::optional<double> date;
    return date;
}

}  // namespace

void NotificationsUtil::setMaxRentNotification(double date) {
    cancel(ID_MAX_RENT);
    pending() = date;
}

void NotificationsUtil::cancel(int id) {
    if (id == ID_MAX_RENT) pending().reset();
}

std::optional<double> NotificationsUtil::pendingMaxRentDate() { return pending(); }

void NotificationsUtil::resetForTest() { pending().reset(); }

}  // namespace purrloft
