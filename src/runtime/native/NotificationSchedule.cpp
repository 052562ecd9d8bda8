/*
 * Keeps pending notifications sorted by fire date and converts them, with their channels, to JSON
 * and back. add maintains the order that takeDue relies on to cut the due ones off the front.
 * fromJson passes each accepted entry through add, so a file in any order loads sorted and without
 * repeated ids. load falls back to an empty schedule on failure, while save lets errors reach its
 * caller.
 */
#include "runtime/native/NotificationSchedule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "runtime/storage/File.h"

namespace rt::native {

namespace {

using Json = nlohmann::json;

// A missing or non-string value reads as empty text, so one bad field does not discard the entry.
std::string text(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void NotificationSchedule::add(const LocalNotification& notification) {
    cancel(notification.id);
    // Finds the place after equal dates: with 100, 200 and 200 pending, a new 200 goes last. The
    // date must not be NaN, which would break the sorted order.
    const auto at = std::upper_bound(pending_.begin(), pending_.end(), notification.fireDateMs,
                                     [](double date, const LocalNotification& n) { return date < n.fireDateMs; });
    pending_.insert(at, notification);
}

bool NotificationSchedule::cancel(int id) {
    return std::erase_if(pending_, [id](const LocalNotification& n) { return n.id == id; }) > 0;
}

std::vector<LocalNotification> NotificationSchedule::takeDue(double nowMs) {
    // Stops at the first date strictly later than now: of 100, 200 and 300, a call at 200 takes
    // the first two.
    const auto end = std::find_if(pending_.begin(), pending_.end(),
                                  [nowMs](const LocalNotification& n) { return n.fireDateMs > nowMs; });
    std::vector<LocalNotification> due(pending_.begin(), end);
    pending_.erase(pending_.begin(), end);
    return due;
}

std::string NotificationSchedule::toJson() const {
    Json doc = {{"version", 1}, {"channels", Json::array()}, {"pending", Json::array()}};
    for (const auto& c : channels) doc["channels"].push_back({{"id", c.id}, {"name", c.name}});
    for (const auto& n : pending_) {
        doc["pending"].push_back({{"id", n.id},
                                  {"channel", n.channel},
                                  {"fireDate", n.fireDateMs},
                                  {"title", n.title},
                                  {"alert", n.alert},
                                  {"body", n.body}});
    }
    // The replace handler substitutes invalid UTF-8 in a title or body; the default one would
    // throw and prevent the save.
    return doc.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::optional<NotificationSchedule> NotificationSchedule::fromJson(const std::string& source) {
    // With exceptions turned off, malformed text gives a discarded value, tested next.
    const Json doc = Json::parse(source, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    NotificationSchedule schedule;
    if (const auto it = doc.find("channels"); it != doc.end() && it->is_array()) {
        for (const Json& c : *it)
            if (c.is_object()) schedule.channels.push_back({text(c, "id"), text(c, "name")});
    }
    if (const auto it = doc.find("pending"); it != doc.end() && it->is_array()) {
        for (const Json& n : *it) {
            if (!n.is_object()) continue;
            const auto id = n.find("id"), date = n.find("fireDate");
            if (id == n.end() || !id->is_number_integer() || date == n.end() || !date->is_number()) continue;
            const double fireDate = date->get<double>();
            // Read as 64 bits so the range is checked before narrowing: 2147483648 is skipped
            // instead of wrapping to a negative id.
            const auto whole = id->get<int64_t>();
            if (!std::isfinite(fireDate) || whole < INT32_MIN || whole > INT32_MAX) continue;
            schedule.add({static_cast<int>(whole), text(n, "channel"), fireDate, text(n, "title"), text(n, "alert"),
                          text(n, "body")});
        }
    }
    return schedule;
}

NotificationSchedule NotificationSchedule::load(const std::string& path) {
    // Checked first so that a first run, with no file yet, prints no warning.
    if (!File::exists(path)) return {};
    try {
        if (auto schedule = fromJson(File::readText(path))) return *schedule;
        std::fprintf(stderr, "Notifications: %s is not a schedule; starting with none\n", path.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Notifications: cannot read %s (%s); starting with none\n", path.c_str(), e.what());
    }
    return {};
}

void NotificationSchedule::save(const std::string& path) const {
    const std::string json = toJson();
    File::writeAtomic(path, reinterpret_cast<const uint8_t*>(json.data()), json.size());
}

}  // namespace rt::native
