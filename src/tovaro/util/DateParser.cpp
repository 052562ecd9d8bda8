/*
 * Turns a date text into epoch milliseconds by arithmetic on doubles, without the system's
 * calendar or time zone. parse cuts the text at "T", split separates the parts, wholeNumber reads
 * them and daysFromCivil counts the days. Bad parts read as 0, so only a missing "T" throws.
 */
#include "tovaro/util/DateParser.h"

#include <cmath>
#include <limits>
#include <vector>

#include "runtime/base/Error.h"

namespace tovaro {

namespace {

// Empty parts are kept so that positions hold: "10::5" gives "10", "" and "5", and the 5 still
// counts as seconds.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// A part of plain decimal digits; anything else (missing, "56Z", "") reads as 0.
double wholeNumber(const std::vector<std::string>& parts, size_t index) {
    if (index >= parts.size() || parts[index].empty()) return 0;
    double value = 0;
    for (char c : parts[index]) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Days from 1970-01-01 to the first of a month (month 0 to 11), proleptic Gregorian.
double daysFromCivil(double year, double month) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    const double y = month <= 1 ? year - 1 : year;
    const double era = std::floor(y / 400);
    const double yoe = y - era * 400;
    const double m = month + 1;
    // Days from 1 March to the first of the month: for April, m - 3 is 1 and floor(155 / 5) is 31,
    // the length of March.
    const double doy = std::floor((153 * (m > 2 ? m - 3 : m + 9) + 2) / 5);
    const double doe = yoe * 365 + std::floor(yoe / 4) - std::floor(yoe / 100) + doy;
    // 400 years have 146097 days. For January 1970, era is 4 and doe 135080, together 719468, so
    // the result is 0.
    return era * 146097 + doe - 719468;
}

}  // namespace

DateParser::DateParser() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

double DateParser::parse(const std::string& text) {
    const size_t t = text.find('T');
    if (t == std::string::npos) throw rt::ArgumentError("日付を読み取れません: " + text);
    const auto day = split(text.substr(0, t), '-');
    std::string time = text.substr(t + 1);
    const size_t dot = time.find('.');
    // Without this cut, seconds such as "56.789" would not be plain digits and would read as 0.
    if (dot != std::string::npos) time.resize(dot);
    const auto clock = split(time, ':');

    // As the runtime's Date.UTC: months past 12 and days past a month's end carry over.
    const double year = wholeNumber(day, 0);
    const double month = wholeNumber(day, 1) - 1;
    // Month 13 of 2015 arrives as 12 and becomes month 0 of 2016. A month of 0 arrives as -1,
    // where floor gives -1 and so December of the year before.
    const double yearOfMonth = year + std::floor(month / 12);
    const double monthInYear = month - std::floor(month / 12) * 12;
    const double days = daysFromCivil(yearOfMonth, monthInYear) + wholeNumber(day, 2) - 1;
    const double ms = days * 86400000.0 + wholeNumber(clock, 0) * 3600000.0 + wholeNumber(clock, 1) * 60000.0 +
                      wholeNumber(clock, 2) * 1000.0;
    if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15) return std::numeric_limits<double>::quiet_NaN();
    return ms;
}

}  // namespace tovaro
