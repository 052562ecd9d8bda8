/*
 * Formats dates by splitting a time into local calendar fields and joining them as text. The
 * public functions share localFields() and differ in the fields they print and in which of them
 * are padded. The fields are doubles so that an invalid date can pass through as NaN.
 */
#include "velvane/util/DateUtil.h"

#include <cmath>
#include <ctime>

#include "runtime/base/Number.h"

namespace velvane {

namespace {

struct LocalFields {
    double year, month, day, hours, minutes, seconds;
};

LocalFields localFields(double timeMs) {
    // NaN < 10 is false, so twoDigits() puts no zero before it.
    const double nan = std::nan("");
    // Beyond the runtime's date range (±8.64e15 ms) a date is invalid.
    if (!std::isfinite(timeMs) || std::fabs(timeMs) > 8.64e15) return {nan, nan, nan, nan, nan, nan};
    // Rounding down keeps times before 1970 in their own second: -500 ms gives -1, where a plain
    // cast would give 0.
    const auto seconds = static_cast<std::time_t>(std::floor(timeMs / 1000.0));
    std::tm tm{};
    if (!localtime_r(&seconds, &tm)) return {nan, nan, nan, nan, nan, nan};
    // tm_year counts from 1900 and tm_mon from 0, so 199 and 2 stand for 2099 and March.
    return {tm.tm_year + 1900.0, tm.tm_mon + 1.0, static_cast<double>(tm.tm_mday),
            static_cast<double>(tm.tm_hour), static_cast<double>(tm.tm_min), static_cast<double>(tm.tm_sec)};
}

std::string plain(double v) { return rt::numberToString(v); }

// A value below 10 gets one leading "0".
std::string twoDigits(double v) { return v < 10 ? "0" + plain(v) : plain(v); }

}  // namespace

std::string DateUtil::toString(double timeMs) {
    const LocalFields f = localFields(timeMs);
    return plain(f.year) + "/" + plain(f.month) + "/" + plain(f.day) + " " + twoDigits(f.hours) + ":" +
           twoDigits(f.minutes);
}

std::string DateUtil::toYYYYMMDD_HHMMSS(double timeMs) {
    const LocalFields f = localFields(timeMs);
    return plain(f.year) + "/" + twoDigits(f.month) + "/" + twoDigits(f.day) + " " + twoDigits(f.hours) + ":" +
           twoDigits(f.minutes) + ":" + twoDigits(f.seconds);
}

std::string DateUtil::toMMDD_HHMM(double timeMs) {
    const LocalFields f = localFields(timeMs);
    return plain(f.month) + "/" + plain(f.day) + " " + twoDigits(f.hours) + ":" + twoDigits(f.minutes);
}

std::string DateUtil::toHourAndMinString(double timeMs) {
    const LocalFields f = localFields(timeMs);
    return twoDigits(f.hours) + ":" + twoDigits(f.minutes);
}

}  // namespace velvane
