/*
 * Tracks the most recently constructed instance in one file-local pointer; destroying that
 * instance clears it, while destroying an older one leaves it alone.
 */
#include "runtime/native/LocalNotifications.h"

namespace rt::native {

namespace {
LocalNotifications* currentNotifications = nullptr;
}

LocalNotifications::LocalNotifications() { currentNotifications = this; }

LocalNotifications::~LocalNotifications() {
    if (currentNotifications == this) currentNotifications = nullptr;
}

LocalNotifications* LocalNotifications::current() { return currentNotifications; }

}  // namespace rt::native
