#pragma once
// Japanese display texts of dates (local time), durations and numbers.
#include <array>
#include <cstdint>
#include <string>

namespace tovaro {

class DisplayStringUtil {
public:
    DisplayStringUtil() = delete;

    // Weekday names from Sunday to Saturday.
    static const std::array<std::string, 7> YOUBI;

    // 135 -> "2時間15分", 60 -> "1時間", 0 or below -> "".
    static std::string time(int32_t minutes);
    // Dates are milliseconds since the epoch, read in local time.
    static std::string date_HHMM(double date);        // "09:05"
    static std::string date_HMM(double date);         // "9:05"
    static std::string date_MD(double date);          // "1/5"
    static std::string date_MDY(double date);         // "1/5(月)"
    static std::string date_MDYHMM(double date);      // "1/5(月) 9:05"
    static std::string date_MDHMM(double date);       // "1/5 9:05"
    static std::string date_YYYYMDHMM(double date);   // "2015/1/5 9:05"
    static std::string date_YYYYMD(double date);      // "2015/1/5"
    static std::string during(double from, double to);  // "2015/1/5 〜 2/1"
    // "+3", "0", "-3".
    static std::string increaseAndDecreaseValue(int32_t value);
    // 12345 -> "1万", 9999 -> "9999".
    static std::string shortJpNum(int32_t value);
    // 150 -> "1.5倍", 100 -> "1倍".
    static std::string percentToFactor(int32_t percent);
};

}  // namespace tovaro
