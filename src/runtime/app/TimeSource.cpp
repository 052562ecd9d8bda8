/*
 * Run time comes from the steady clock, counted from this object's construction, so setting the
 * device's clock moves only the wall time.
 */
#include "runtime/app/TimeSource.h"

#include <chrono>

namespace rt {

namespace {
int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SystemTimeSource::SystemTimeSource() : startNs_(steadyNs()) {}

// Fractions are kept: 1,500,000 ns gives 1.5.
double SystemTimeSource::runtimeMs() const { return static_cast<double>(steadyNs() - startNs_) / 1e6; }

double SystemTimeSource::wallMs() const {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1e3;
}

}  // namespace rt
