#pragma once
// A private D-Bus session bus (a dbus-daemon started for the test and ended with it) with a
// notification service on it that records what it is asked to show, so the desktop's libnotify
// path runs end to end without the user's desktop. The process's session bus address points at
// it while it lives.
#include <memory>
#include <string>
#include <vector>

namespace rt::test {

class NotificationBus {
public:
    struct Shown {
        std::string appName, summary, body;
    };

    // Null when no dbus-daemon can be started here (the test then skips).
    static std::unique_ptr<NotificationBus> start();
    ~NotificationBus();
    NotificationBus(const NotificationBus&) = delete;
    NotificationBus& operator=(const NotificationBus&) = delete;

    const std::string& address() const;
    std::vector<Shown> shown() const;

private:
    NotificationBus();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt::test
