#pragma once
// One interval function of the game clock with the time it has accumulated toward its next
// call, and an optional period during which another interval applies.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "velvane/timer/Period.h"

namespace velvane {

class IntervalAndFunc {
public:
    // Receives the number of whole intervals that have passed (at least 1).
    using Func = std::function<void(int64_t count)>;

    IntervalAndFunc(std::string id, double interval, Func func);

    // Credits the span from..to (ms); calls func when whole intervals have passed and then
    // returns true.
    bool tick(double from, double to);

    std::string id;
    double interval;
    Func func;
    double pass = 0;
    std::optional<Period> limitedPeriod;
    double limitedInterval = 0;
    double limitedPass = 0;
};

}  // namespace velvane
