/*
 * Schedules, replaces and cancels local notifications through the platform extension, with one
 * State record for the whole process. isSupported, notify and cancel reach the extension through
 * service(), which sets it up on first use, while pendingMaxRentDate only looks and triggers no
 * setup. Permission may have to be asked for first, so notify answers with a future, and request
 * numbers settle which of several waiting requests for an id is scheduled.
 */
#include "purrloft/util/NotificationsUtil.h"

#include <map>
#include <vector>

#include "async/Completer.h"
#include "purrloft/PurrloftApplicationSetting.h"
#include "tovaro/Platform.h"

namespace purrloft {

namespace {

struct State {
    bool initialized = false;
    bool alreadyAddedHandler = false;
    // The latest request per notification id: an older one answered later is not scheduled.
    std::map<int, int> latestRequest;
    // Only counts up until the state is reset, so each request gets a number of its own.
    int requests = 0;
    rt::ScopedConnection selection;
};

State& state() {
    static State s;
    return s;
}

std::vector<rt::native::NotificationChannel> channels() {
    std::vector<rt::native::NotificationChannel> list;
    try {
        // Settings of another type make the cast null, which leaves the list empty.
        if (const auto* setting = dynamic_cast<const PurrloftApplicationSetting*>(&tovaro::Platform::appliSetting()))
            for (const auto& channel : setting->notificationService().channels) list.push_back({channel.id, channel.name});
    } catch (const rt::Error&) {
        // Before the platform has started there is no settings record, and so no channel.
    }
    return list;
}

}  // namespace

rt::native::LocalNotifications* NotificationsUtil::service() {
    rt::native::LocalNotifications* extension = rt::native::LocalNotifications::current();
    // Without an extension the flag stays false, so a later call tries again. The channels are
    // read at this moment and not again, so the platform should have started before the first call
    // that finds an extension.
    if (extension && !state().initialized) {
        extension->setup(channels());
        state().initialized = true;
    }
    return extension;
}

bool NotificationsUtil::isSupported() {
    const rt::native::LocalNotifications* extension = service();
    return extension && extension->isSupported();
}

void NotificationsUtil::setMaxRentNotification(double date) {
    // The pending notification is withdrawn before permission is known, so a refusal leaves no old
    // date standing.
    cancel(ID_MAX_RENT);
    rt::native::LocalNotification notification;
    notification.channel = DEFAULT_CHANNEL;
    notification.id = ID_MAX_RENT;
    notification.fireDateMs = date;
    notification.title = MAX_RENT_TITLE;
    notification.alert = MAX_RENT_TEXT;
    notification.body = MAX_RENT_TEXT;
    notify(notification);
}

async::FuturePtr NotificationsUtil::notify(const rt::native::LocalNotification& notification) {
    async::Completer completer;
    rt::native::LocalNotifications* extension = service();
    if (!extension) {
        completer.complete(false);
        return completer.future();
    }
    if (!state().alreadyAddedHandler) {
        // Selecting the notification opens the app, which the system does by itself.
        state().selection = extension->sigSelected().add([](int) {});
        state().alreadyAddedHandler = true;
    }
    // If requests 1 and 2 for the same id both wait for permission, a grant makes 1 find 2 as the
    // latest and schedule nothing, while 2 is scheduled.
    const int request = ++state().requests;
    state().latestRequest[notification.id] = request;
    const auto answer = [completer, notification, request](bool granted) {
        // Fetched again because the answer may come much later than the request.
        rt::native::LocalNotifications* current = rt::native::LocalNotifications::current();
        if (granted && current && state().latestRequest[notification.id] == request) current->notify(notification);
        // The future tells whether permission was granted, not whether this request was scheduled:
        // an overtaken one still completes with true.
        completer.complete(granted);
    };
    switch (extension->authorisationStatus()) {
        case rt::native::AuthorisationStatus::Authorised:
            extension->registerForNotifications();
            answer(true);
            break;
        case rt::native::AuthorisationStatus::NotDetermined:
            extension->requestAuthorisation(answer);
            break;
        // Any other status counts as a refusal, and the user is not asked.
        default:
            answer(false);
            break;
    }
    return completer.future();
}

void NotificationsUtil::cancel(int id) {
    if (rt::native::LocalNotifications* extension = service()) extension->cancel(id);
}

std::optional<double> NotificationsUtil::pendingMaxRentDate() {
    const rt::native::LocalNotifications* extension = rt::native::LocalNotifications::current();
    if (!extension) return std::nullopt;
    for (const auto& notification : extension->pending())
        if (notification.id == ID_MAX_RENT) return notification.fireDateMs;
    return std::nullopt;
}

void NotificationsUtil::resetForTest() {
    // Disconnects the handler before its record is replaced. With both flags false again, the next
    // use runs setup and adds a handler anew.
    state().selection.disconnect();
    state() = State{};
}

}  // namespace purrloft
