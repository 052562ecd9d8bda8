/*
 * Turns elapsed time into a count of whole intervals and carries the remainder to the next tick.
 * The limited period is settled first and the seconds it uses up are taken off the normal share,
 * so both intervals feed a single call.
 */
#include "velvane/timer/IntervalAndFunc.h"

#include <cmath>
#include <utility>

namespace velvane {

IntervalAndFunc::IntervalAndFunc(std::string id_, double interval_, Func func_)
    : id(std::move(id_)), interval(interval_), func(std::move(func_)) {}

bool IntervalAndFunc::tick(double from, double to) {
    double secs = (to - from) / 1000;
    // Counts stay in 64-bit reals until they are handed over: a week closed is 604800 seconds.
    double count = 0;
    if (limitedPeriod && limitedInterval > 0) {
        if (auto overlap = Period(from, to).getOverlapPeriod(*limitedPeriod)) {
            limitedPass += overlap->getMills() / 1000;
            if (limitedPass >= limitedInterval) {
                const double k = std::floor(limitedPass / limitedInterval);
                count += k;
                limitedPass -= k * limitedInterval;
                // This can go below zero: with limitedInterval 10, a 1 s tick that lifts
                // limitedPass from 9 to 10 leaves secs at -9, taking back what earlier ticks put
                // into pass.
                secs -= k * limitedInterval;
            }
        }
    }
    pass += secs;
    if (interval > 0 && pass >= interval) {
        const double k = std::floor(pass / interval);
        count += k;
        pass -= k * interval;
    }
    if (count == 0) return false;
    if (func) func(static_cast<int64_t>(count));
    return true;
}

}  // namespace velvane
