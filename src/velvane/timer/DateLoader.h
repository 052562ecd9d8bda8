#pragma once
// The one fetch of the trusted time per launch: a GET of "/cgi-bin/json" on one of two mirrors
// of the public time service (settings, chosen at random), whose member "st" is the time in
// seconds since the epoch. A failure, or an answer that is not a plausible time, leaves the
// device clock in force; either way sigLoadDate follows once the offset is set.
#include <array>
#include <optional>
#include <string>

#include "runtime/signals/Signal.h"

namespace velvane {

class DateLoader {
public:
    DateLoader() = delete;

    // App settings naming the two mirrors: scheme, host and optional port, such as
    // "https://time.example.jp".
    static constexpr const char* MIRROR1_SETTING = "timeservice.mirror1";
    static constexpr const char* MIRROR2_SETTING = "timeservice.mirror2";
    static constexpr const char* PATH = "/cgi-bin/json";
    // Outside development the request gives up after this long without incoming data.
    static constexpr double IDLE_TIMEOUT_MS = 1000;
    // The runtime's default idle time-out, which development builds keep.
    static constexpr double DEFAULT_IDLE_TIMEOUT_MS = 30000;
    // However the data trickles in, the request gives up after this long (development: after
    // the default idle time-out), so a slow server cannot hold the start.
    static constexpr double DEADLINE_MS = 3000;
    // Times the service may plausibly send: from 2020-01-01 to 2100-01-01 (UTC), in ms.
    static constexpr double EARLIEST_MS = 1577836800000.0;
    static constexpr double LATEST_MS = 4102444800000.0;

    // A preset date (ms) that development builds use instead of the service.
    static std::optional<double> debugDate;
    static rt::Signal<>& sigLoadDate();
    static void load();

    // The trusted time (ms) in a reply body, or none when it holds no plausible "st".
    static std::optional<double> parseReply(const std::string& body);
    // The mirrors in use: the override, else the current app's settings (empty when unset).
    static std::array<std::string, 2> mirrors();
    static void setMirrors(const std::array<std::string, 2>& mirrors);

    // Tests: no request pending, no preset date, no override, no listeners.
    static void resetForTest();
};

}  // namespace velvane
