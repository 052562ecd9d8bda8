/*
 * Compares the Japanese display texts for durations, dates and numbers with exact expected
 * strings. The date tests build their instants with local() under a time zone fixed in SetUp(), so
 * the expected wall-clock times do not depend on the machine.
 */
#include "tovaro/util/DisplayStringUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace tovaro {
namespace {

class DisplayStringUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mktime reads local time from TZ, and tzset makes the C library take up the new value.
        setenv("TZ", "Asia/Tokyo", 1);
        tzset();
    }
    static double local(int year, int month, int day, int hour, int minute) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        // A negative value leaves it to mktime to work out whether daylight saving time applies.
        tm.tm_isdst = -1;
        return static_cast<double>(std::mktime(&tm)) * 1000.0;
    }
};

TEST_F(DisplayStringUtilTest, Durations) {
    // A part that is zero is left out: 135 is 2 x 60 + 15 and shows both, 60 shows only the hour.
    // Zero and negative durations give an empty text.
    const std::pair<int, const char*> cases[] = {
        {135, "2時間15分"}, {60, "1時間"}, {59, "59分"}, {0, ""}, {-5, ""}, {-135, ""},
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(DisplayStringUtil::time(minutes), text) << minutes;
}

TEST_F(DisplayStringUtilTest, DateForms) {
    // A one-digit hour, minute, month and day show where each form pads: only date_HHMM pads the
    // hour, while the minute always has two digits.
    const double monday = local(2015, 1, 5, 9, 5);
    EXPECT_EQ(DisplayStringUtil::date_HHMM(monday), "09:05");
    EXPECT_EQ(DisplayStringUtil::date_HMM(monday), "9:05");
    EXPECT_EQ(DisplayStringUtil::date_MD(monday), "1/5");
    EXPECT_EQ(DisplayStringUtil::date_MDY(monday), "1/5(月)");
    EXPECT_EQ(DisplayStringUtil::date_MDYHMM(monday), "1/5(月) 9:05");
    EXPECT_EQ(DisplayStringUtil::date_MDHMM(monday), "1/5 9:05");
    EXPECT_EQ(DisplayStringUtil::date_YYYYMDHMM(monday), "2015/1/5 9:05");
    EXPECT_EQ(DisplayStringUtil::date_YYYYMD(monday), "2015/1/5");
    // The end of the range is written without its year.
    EXPECT_EQ(DisplayStringUtil::during(monday, local(2015, 2, 1, 0, 0)), "2015/1/5 〜 2/1");
    EXPECT_EQ(DisplayStringUtil::date_MDY(local(2015, 1, 4, 12, 0)), "1/4(日)");
    EXPECT_EQ(DisplayStringUtil::date_HMM(local(2015, 12, 31, 23, 59)), "23:59");
}

TEST_F(DisplayStringUtilTest, Numbers) {
    EXPECT_EQ(DisplayStringUtil::increaseAndDecreaseValue(3), "+3");
    EXPECT_EQ(DisplayStringUtil::increaseAndDecreaseValue(0), "0");
    EXPECT_EQ(DisplayStringUtil::increaseAndDecreaseValue(-3), "-3");
    // From 10000 up, only whole units of 万 (10,000) are kept, so 12345 loses its 2345. Smaller
    // numbers stay as they are.
    EXPECT_EQ(DisplayStringUtil::shortJpNum(12345), "1万");
    EXPECT_EQ(DisplayStringUtil::shortJpNum(10000), "1万");
    EXPECT_EQ(DisplayStringUtil::shortJpNum(9999), "9999");
    // The percentage is divided by 100 and trailing zeros are dropped: 110 becomes 1.1 and 100
    // becomes 1.
    const std::pair<int, const char*> factors[] = {{150, "1.5倍"}, {100, "1倍"}, {125, "1.25倍"}, {110, "1.1倍"},
                                                   {7, "0.07倍"}};
    for (const auto& [percent, text] : factors) EXPECT_EQ(DisplayStringUtil::percentToFactor(percent), text);
}

}  // namespace
}  // namespace tovaro
