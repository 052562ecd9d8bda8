#pragma once
// The wall-clock game clock: calls each registered interval function with the number of whole
// intervals that have passed on the DateSource clock, also across suspensions and restarts,
// and keeps its first and last times in the save file "game_time".
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/signals/Signal.h"
#include "velvane/VelvaneInternal.h"
#include "velvane/timer/IntervalAndFunc.h"
#include "velvane/timer/Period.h"

namespace velvane {

class GameTimer {
public:
    static constexpr const char* SAVE_FILE = "game_time";

    // Created on first access, which reads "game_time".
    static GameTimer& instance();
    // Tests: forget the instance (the next access reads the file again).
    static void resetForTest();

    // Direct construction fails; use instance().
    GameTimer();
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    // Sent when a crediting moves the clock into another second of the minute.
    rt::Signal<>& sigChangeSecond() { return _sigChangeSecond; }
    // The time up to which every function has been credited (ms).
    double time() const { return _lastTime; }
    // When the clock was first started on this installation, or last cleared (ms).
    double startTime() const { return _firstTime; }

    // Credits the time since the last stored time at once, then advances every frame.
    void start();
    // Registers fn under id (replacing any function of that id), in phase with startTime().
    void addIntervalFunction(const std::string& id, int32_t interval, IntervalAndFunc::Func fn);
    // Gives the function of id another interval during period. Throws rt::ArgumentError for an
    // unknown id, rt::Error "Error end < start" while the clock runs behind its last time.
    void setLimitedInterval(const std::string& id, const Period& period, int32_t interval);
    // Unknown ids are ignored; a function may remove itself or another from inside its call.
    void removeIntervalFunction(const std::string& id);
    // Seconds until the function's next call. Throws rt::ArgumentError for an unknown id.
    double getRemainTime(const std::string& id) const;
    // Both times to now.
    void clear();
    // Writes "game_time".
    void save();

    // Framework-internal: one crediting up to now; both times to now.
    void advance(VelvaneInternal);
    void init(VelvaneInternal);

    // The clock-went-back alert is shown again only after this many ms.
    static constexpr double ALERT_INTERVAL_MS = 600000;
    // How far behind its last time the clock must be for the alert (seconds).
    static constexpr double ALERT_BEHIND_SECONDS = 10000;

private:
    void load();
    IntervalAndFunc& entry(const std::string& id) const;

    std::map<std::string, std::shared_ptr<IntervalAndFunc>> _functions;
    double _lastTime = 0;
    double _firstTime = 0;
    double _lastSecond;
    double _lastAlertTime = 0;
    rt::Signal<> _sigChangeSecond;
};

}  // namespace velvane
