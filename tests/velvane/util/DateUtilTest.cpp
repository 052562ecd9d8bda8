/*
 * Checks the text forms of a date given in milliseconds since 1970. The results depend on the
 * local time zone, so the fixture sets a fixed one for each test and restores the previous one
 * afterwards.
 */
#include "velvane/util/DateUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace velvane {
namespace {

class DateUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied at once, because setenv may invalidate the pointer from getenv. Whether TZ
        // existed is kept apart, since unset and empty are different states.
        savedTz_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
        setenv("TZ", "Asia/Tokyo", 1);
        // Makes the C library take up the changed variable.
        tzset();
    }
    void TearDown() override {
        if (hadTz_) setenv("TZ", savedTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // Milliseconds of a local date and time.
    static double local(int year, int month, int day, int hour, int minute, int second) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        // Lets mktime find out itself whether daylight saving time applies.
        tm.tm_isdst = -1;
        return static_cast<double>(std::mktime(&tm)) * 1000.0;
    }

private:
    std::string savedTz_;
    bool hadTz_ = false;
};

TEST_F(DateUtilTest, FormsOfOneDate) {
    // The 999 ms must be dropped: rounding would print 09:07:03.
    const double date = local(2099, 3, 5, 9, 7, 2) + 999;
    EXPECT_EQ(DateUtil::toString(date), "2099/3/5 09:07");
    EXPECT_EQ(DateUtil::toMMDD_HHMM(date), "3/5 09:07");
    EXPECT_EQ(DateUtil::toHourAndMinString(date), "09:07");
    EXPECT_EQ(DateUtil::toYYYYMMDD_HHMMSS(date), "2099/03/05 09:07:02");
}

TEST_F(DateUtilTest, TwoDigitFieldsAboveNine) {
    const double date = local(2024, 12, 31, 23, 59, 58);
    EXPECT_EQ(DateUtil::toString(date), "2024/12/31 23:59");
    EXPECT_EQ(DateUtil::toMMDD_HHMM(date), "12/31 23:59");
    EXPECT_EQ(DateUtil::toYYYYMMDD_HHMMSS(date), "2024/12/31 23:59:58");
    EXPECT_EQ(DateUtil::toHourAndMinString(local(2024, 1, 1, 0, 0, 0)), "00:00");
}

TEST_F(DateUtilTest, LocalTimeFollowsTheTimeZone) {
    EXPECT_EQ(DateUtil::toString(0), "1970/1/1 09:00");
    // One millisecond before 1970 belongs to second -1. Cutting toward zero would print 09:00:00.
    EXPECT_EQ(DateUtil::toYYYYMMDD_HHMMSS(-1), "1970/01/01 08:59:59");  // floored, not cut
}

TEST_F(DateUtilTest, InvalidDatePrintsNaNFields) {
    EXPECT_EQ(DateUtil::toString(std::nan("")), "NaN/NaN/NaN NaN:NaN");
    // A finite number far outside the range of dates is treated like NaN.
    EXPECT_EQ(DateUtil::toHourAndMinString(1e300), "NaN:NaN");
}

}  // namespace
}  // namespace velvane
