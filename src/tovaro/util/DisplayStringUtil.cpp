/*
 * Builds display texts out of small pieces: local turns milliseconds into calendar fields, the
 * short date functions format them, and the longer ones join the short ones. A time that local
 * cannot convert gives a text with "NaN" in place of the numbers, and nothing is thrown.
 */
#include "tovaro/util/DisplayStringUtil.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "runtime/base/Number.h"

namespace tovaro {

namespace {

struct LocalFields {
    // tm may be read only when this is true.
    bool valid = false;
    std::tm tm{};
};

LocalFields local(double date) {
    LocalFields f;
    // Tested before the cast, since converting NaN or an infinity to an integer is undefined.
    if (!std::isfinite(date)) return f;
    // floor keeps times before 1970 in the right second: -1 ms belongs to second -1, while a bare
    // cast would give 0.
    const auto seconds = static_cast<time_t>(std::floor(date / 1000.0));
    f.valid = localtime_r(&seconds, &f.tm) != nullptr;
    return f;
}

std::string num(int value) { return rt::numberToString(value); }

std::string twoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

}  // namespace

const std::array<std::string, 7> DisplayStringUtil::YOUBI = {"日", "月", "火", "水", "木", "金", "土"};

std::string DisplayStringUtil::time(int32_t minutes) {
    std::string out;
    // Division truncates towards zero, so -90 gives -1 and -30, both parts are left out and the
    // text is empty.
    const int32_t hours = minutes / 60;
    const int32_t rest = minutes % 60;
    if (hours > 0) out += num(hours) + "時間";
    if (rest > 0) out += num(rest) + "分";
    return out;
}

std::string DisplayStringUtil::date_HHMM(double date) {
    const auto f = local(date);
    if (!f.valid) return "NaN:NaN";
    return twoDigits(f.tm.tm_hour) + ":" + twoDigits(f.tm.tm_min);
}

std::string DisplayStringUtil::date_HMM(double date) {
    const auto f = local(date);
    if (!f.valid) return "NaN:NaN";
    return num(f.tm.tm_hour) + ":" + twoDigits(f.tm.tm_min);
}

std::string DisplayStringUtil::date_MD(double date) {
    const auto f = local(date);
    if (!f.valid) return "NaN/NaN";
    // tm_mon counts from 0, tm_mday from 1.
    return num(f.tm.tm_mon + 1) + "/" + num(f.tm.tm_mday);
}

std::string DisplayStringUtil::date_MDY(double date) {
    const auto f = local(date);
    // tm_wday is 0 for Sunday, which is the order of YOUBI. An invalid date reads
    // "NaN/NaN(undefined)".
    return date_MD(date) + "(" + (f.valid ? YOUBI[static_cast<size_t>(f.tm.tm_wday)] : std::string("undefined")) + ")";
}

std::string DisplayStringUtil::date_MDYHMM(double date) { return date_MDY(date) + " " + date_HMM(date); }

std::string DisplayStringUtil::date_MDHMM(double date) { return date_MD(date) + " " + date_HMM(date); }

std::string DisplayStringUtil::date_YYYYMDHMM(double date) {
    const auto f = local(date);
    // tm_year counts from 1900, so 2015 is stored as 115.
    return (f.valid ? num(f.tm.tm_year + 1900) : std::string("NaN")) + "/" + date_MD(date) + " " + date_HMM(date);
}

std::string DisplayStringUtil::date_YYYYMD(double date) {
    const auto f = local(date);
    return (f.valid ? num(f.tm.tm_year + 1900) : std::string("NaN")) + "/" + date_MD(date);
}

std::string DisplayStringUtil::during(double from, double to) {
    // The end is written without its year, so a period over New Year reads like "2015/12/20 〜
    // 1/5".
    return date_YYYYMD(from) + " 〜 " + date_MD(to);
}

std::string DisplayStringUtil::increaseAndDecreaseValue(int32_t value) {
    return value > 0 ? "+" + num(value) : num(value);
}

std::string DisplayStringUtil::shortJpNum(int32_t value) {
    // The remainder is dropped, not rounded: 19999 gives "1万". Negative values are below the limit
    // and are written in full.
    return value >= 10000 ? num(value / 10000) + "万" : num(value);
}

std::string DisplayStringUtil::percentToFactor(int32_t percent) {
    // Divided as a double, because integer division would turn 150 into 1.
    return rt::numberToString(static_cast<double>(percent) / 100.0) + "倍";
}

}  // namespace tovaro
