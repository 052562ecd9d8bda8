#pragma once
// The device's local notifications: channels, the permission question, notifications scheduled
// for a moment of the wall clock (by id: scheduling an id again replaces it) and cancelled by id.
// Answers and events come on a later frame, never inside the call. The implementation made last
// that still exists is current() (the program makes the desktop's, tests a fake).
#include <functional>
#include <string>

#include "runtime/native/CurrentInstance.h"
#include <vector>

#include "runtime/signals/Signal.h"

namespace rt::native {

struct NotificationChannel {
    std::string id;
    std::string name;  // shown to the player
    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    int id = 0;
    std::string channel;
    double fireDateMs = 0;  // wall clock, ms since the epoch
    std::string title;
    std::string alert;  // the line shown in lists and banners
    std::string body;
    bool operator==(const LocalNotification&) const = default;
};

enum class AuthorisationStatus { NotDetermined, Authorised, Denied };

class LocalNotifications : public CurrentInstance<LocalNotifications> {
public:
    virtual ~LocalNotifications() = default;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;


    virtual bool isSupported() const = 0;
    // The channels notifications are posted on, replacing earlier ones.
    virtual void setup(const std::vector<NotificationChannel>& channels) = 0;
    virtual std::vector<NotificationChannel> channels() const = 0;
    virtual AuthorisationStatus authorisationStatus() const = 0;
    // Asks the player (once the status is no longer undetermined, asking answers that status).
    virtual void requestAuthorisation(std::function<void(bool granted)> answer) = 0;
    // Registers the app for notifications once it is authorised.
    virtual void registerForNotifications() = 0;
    virtual void notify(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;
    // Scheduled and not yet shown, by fire date.
    virtual std::vector<LocalNotification> pending() const = 0;

    // The player selected a shown notification (its id).
    Signal<int>& sigSelected() { return sigSelected_; }

protected:
    LocalNotifications() = default;

private:
    Signal<int> sigSelected_;
};

}  // namespace rt::native
