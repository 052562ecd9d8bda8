/*
 * Keeps game time as one offset from the device clock, so it runs on without further syncing.
 * Setting date 5000 at device time 3000 stores 2000; at device time 3500 currentDate() then gives
 * 5500.
 */
#include "velvane/timer/DateSource.h"

#include <chrono>

#include "runtime/app/App.h"

namespace velvane {

namespace {
double offsetMs = 0;
}  // namespace

double DateSource::deviceMs() {
    if (const rt::App* app = rt::App::current()) return app->wallMs();
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double DateSource::currentDate() { return deviceMs() + offsetMs; }

void DateSource::initDate(double date) { offsetMs = date - deviceMs(); }

void DateSource::setDebugDate(double date) { initDate(date); }

double DateSource::dateOffsetMills() { return offsetMs; }

void DateSource::resetForTest() { offsetMs = 0; }

}  // namespace velvane
