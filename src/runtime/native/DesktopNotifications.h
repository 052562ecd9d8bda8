#pragma once
// Local notifications on the desktop: the schedule is kept in a file of the application storage
// (written atomically on every change), so a later start knows what is pending; a notification
// whose moment comes while the program runs is handed to the freedesktop notification service
// (libnotify), off the frame thread. Without a notification service scheduling still succeeds
// and nothing is shown. Moments that passed while the program was not running are dropped at
// start. The desktop asks no permission: the status is always authorised. Selecting a shown
// notification is the service's business; no selection event comes. Make it after the app and
// let it go before the app.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/DeliveryQueue.h"
#include "runtime/native/LocalNotifications.h"
#include "runtime/native/NotificationSchedule.h"

namespace rt {
class App;
}

namespace rt::native {

class DesktopNotifications : public LocalNotifications {
public:
    static constexpr const char* SCHEDULE_FILE = "notifications.json";

    // The schedule file defaults to SCHEDULE_FILE in the application storage; appName is what
    // the notification service shows as the sender.
    explicit DesktopNotifications(App& app, std::string scheduleFile = {}, std::string appName = "Purrloft");
    // Waits for the shows still in progress.
    ~DesktopNotifications() override;

    bool isSupported() const override { return true; }
    void setup(const std::vector<NotificationChannel>& channels) override;
    std::vector<NotificationChannel> channels() const override { return schedule_.channels; }
    AuthorisationStatus authorisationStatus() const override { return AuthorisationStatus::Authorised; }
    void requestAuthorisation(std::function<void(bool granted)> answer) override;
    void registerForNotifications() override {}
    void notify(const LocalNotification& notification) override;
    void cancel(int id) override;
    std::vector<LocalNotification> pending() const override { return schedule_.pending(); }

    const std::string& scheduleFile() const { return file_; }
    // A due notification has been handed to the service; shown is false when none took it.
    Signal<const LocalNotification&, bool>& sigFired() { return sigFired_; }
    // Blocks until the shows in progress are done; their sigFired still comes in a later frame.
    void finishWork();

private:
    struct Show {
        LocalNotification notification;
        std::future<bool> shown;
    };
    void save();
    void fireDue();
    void collectShows();

    App& app_;
    std::string file_;
    std::string appName_;
    NotificationSchedule schedule_;
    std::vector<Show> shows_;
    DeliveryQueue queue_;
    ScopedConnection hook_;
    Signal<const LocalNotification&, bool> sigFired_;
};

}  // namespace rt::native
