#pragma once
// The notifications scheduled and not yet shown, with the channels they are posted on: what a
// device keeps for an app between its runs. The desktop keeps it in a JSON file, written whole
// and atomically on every change.
#include <optional>
#include <string>
#include <vector>

#include "runtime/native/LocalNotifications.h"

namespace rt::native {

class NotificationSchedule {
public:
    // Replaces a notification of the same id.
    void add(const LocalNotification& notification);
    // False when no notification has that id.
    bool cancel(int id);
    // Takes out, by fire date, every notification due at nowMs.
    std::vector<LocalNotification> takeDue(double nowMs);
    const std::vector<LocalNotification>& pending() const { return pending_; }
    std::vector<NotificationChannel> channels;

    std::string toJson() const;
    // Nullopt for text that is not such a schedule; entries missing an id or a date are skipped.
    static std::optional<NotificationSchedule> fromJson(const std::string& text);
    // An absent file is an empty schedule; an unreadable or malformed one too, with a warning on
    // stderr (it is overwritten by the next change).
    static NotificationSchedule load(const std::string& path);
    // Throws rt::IOError when the file cannot be written; the previous file then stays whole.
    void save(const std::string& path) const;

private:
    std::vector<LocalNotification> pending_;  // by fire date, then in order of scheduling
};

}  // namespace rt::native
