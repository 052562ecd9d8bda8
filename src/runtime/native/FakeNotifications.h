#pragma once
// Local notifications for tests: a device whose permission answer and support a test chooses,
// recording every call in order ("setup", "status", "request", "register", "notify 228",
// "cancel 228"). The device outlives an app run: a fake made again on the same device finds
// the channels, the status and the schedule left by the last. Answers and selections come in
// the app's Deliver phase (without an app, on step()).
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

class FakeNotifications : public LocalNotifications {
public:
    struct Device {
        bool supported = true;
        AuthorisationStatus status = AuthorisationStatus::NotDetermined;
        bool grants = true;  // what the player answers when asked
        int timesAsked = 0;
        NotificationSchedule schedule;
    };

    explicit FakeNotifications(App* app = nullptr, std::shared_ptr<Device> device = nullptr);

    bool isSupported() const override { return device_->supported; }
    void setup(const std::vector<NotificationChannel>& channels) override;
    std::vector<NotificationChannel> channels() const override { return device_->schedule.channels; }
    AuthorisationStatus authorisationStatus() const override;
    void requestAuthorisation(std::function<void(bool granted)> answer) override;
    void registerForNotifications() override;
    void notify(const LocalNotification& notification) override;
    void cancel(int id) override;
    std::vector<LocalNotification> pending() const override { return device_->schedule.pending(); }

    const std::shared_ptr<Device>& device() const { return device_; }
    const std::vector<std::string>& calls() const { return calls_; }
    // The player selects a notification: sigSelected comes on the next delivery.
    void select(int id);
    void step() { queue_.deliverNow(); }

private:
    std::shared_ptr<Device> device_;
    mutable std::vector<std::string> calls_;  // status reads are recorded too
    DeliveryQueue queue_;
};

}  // namespace rt::native
