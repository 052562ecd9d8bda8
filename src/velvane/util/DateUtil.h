#pragma once
// Date and time texts from a date's local-time fields (the TZ of the process); dates are
// milliseconds since the epoch, and an invalid date (NaN) prints its fields as "NaN".
#include <string>

namespace velvane {

class DateUtil {
public:
    // "2099/3/5 09:07"
    static std::string toString(double timeMs);
    // "2099/03/05 09:07:02"
    static std::string toYYYYMMDD_HHMMSS(double timeMs);
    // "3/5 09:07"
    static std::string toMMDD_HHMM(double timeMs);
    // "09:07"
    static std::string toHourAndMinString(double timeMs);
};

}  // namespace velvane
