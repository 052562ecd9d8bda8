/*
 * Stands in for the system's notifications by acting on a Device, which another instance may
 * share. Setup, scheduling and cancelling act at once, while permission answers and selections
 * wait in the queue for the next delivery.
 */
#include "runtime/native/FakeNotifications.h"

namespace rt::native {

FakeNotifications::FakeNotifications(App* app, std::shared_ptr<Device> device)
    : device_(device ? std::move(device) : std::make_shared<Device>()), queue_(app) {}

void FakeNotifications::setup(const std::vector<NotificationChannel>& channels) {
    calls_.push_back("setup");
    device_->schedule.channels = channels;
}

AuthorisationStatus FakeNotifications::authorisationStatus() const {
    calls_.push_back("status");
    return device_->status;
}

void FakeNotifications::requestAuthorisation(std::function<void(bool granted)> answer) {
    calls_.push_back("request");
    // The task holds the device itself, so the status it reads and changes stays alive for as long
    // as the task does.
    std::shared_ptr<Device> device = device_;
    // The status is read at delivery. Two requests posted while it is undetermined raise
    // timesAsked once, because the second finds it settled.
    queue_.post([device, answer = std::move(answer)] {
        // Only an undetermined status asks the player; the answer is kept.
        if (device->status == AuthorisationStatus::NotDetermined) {
            ++device->timesAsked;
            device->status = device->grants ? AuthorisationStatus::Authorised : AuthorisationStatus::Denied;
        }
        if (answer) answer(device->status == AuthorisationStatus::Authorised);
    });
}

void FakeNotifications::registerForNotifications() { calls_.push_back("register"); }

void FakeNotifications::notify(const LocalNotification& notification) {
    calls_.push_back("notify " + std::to_string(notification.id));
    device_->schedule.add(notification);
}

void FakeNotifications::cancel(int id) {
    calls_.push_back("cancel " + std::to_string(id));
    device_->schedule.cancel(id);
}

void FakeNotifications::select(int id) {
    queue_.post([this, id] { sigSelected().dispatch(id); });
}

}  // namespace rt::native
