/*
 * Supplies the timer's two recurring jobs: paying rent and counting down a fever. A rent tick
 * multiplies the rate by the elapsed seconds, adds the carried fraction and passes the total to
 * addRent, which keeps whole gold.
 */
#include "purrloft/model/IntervalFunctions.h"

#include <cmath>

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/persistence/UserData.h"
#include "velvane/Director.h"
#include "velvane/timer/GameTimer.h"

namespace purrloft {

namespace {

double fraction = 0;
// From this rate on a fraction no longer matters and is dropped.
constexpr double CARRY_BELOW_RATE = 100000;

}  // namespace

void IntervalFunctions::registerIntervalFunctions() {
    velvane::GameTimer::instance().addIntervalFunction(ID_GET_RENT, 1, [](int64_t seconds) { getRent(seconds); });
}

void IntervalFunctions::addFeverFunction() {
    // Registration is delayed, so startFever has put up its text before the first step.
    velvane::Director::instance().delayFunc(
        [] {
            velvane::GameTimer::instance().addIntervalFunction(ID_CHECK_END_FEVER, 1,
                                                               [](int64_t) { GameService::instance().checkEndFever(); });
        },
        1.0);
}

void IntervalFunctions::removeFeverFunction() { velvane::GameTimer::instance().removeIntervalFunction(ID_CHECK_END_FEVER); }

void IntervalFunctions::getRent(int64_t seconds) {
    const double rate = $ud().apartment->rentPerSec();
    const double total = rate * static_cast<double>(seconds) + fraction;
    if (rate < CARRY_BELOW_RATE) {
        // With 0.8 carried, a rate of 0.35 over one second totals 1.15: 1 is paid and 0.15
        // carried. Rounding to hundredths stops floating-point error from piling up.
        fraction = RoomInfo::roundHalfUp((total - std::floor(total)) * 100) / 100;
    } else {
        fraction = 0;
    }
    // Smaller totals pay nothing yet, but live on in the fraction.
    if (total >= 1) {
        GameService& g = GameService::instance();
        g.addRent(total);
        g.sigAddRent().dispatch(total, seconds);
    }
}

double IntervalFunctions::carriedFraction() { return fraction; }

void IntervalFunctions::resetForTest() { fraction = 0; }

}  // namespace purrloft
