/*
 * Compares parsed date texts with UTC milliseconds worked out through timegm, including odd texts
 * that are still accepted, and then checks the inputs that give an exception or NaN.
 */
#include "tovaro/util/DateParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "runtime/base/Error.h"

namespace tovaro {
namespace {

// Milliseconds of a UTC date, computed independently of the parser through timegm.
double utc(int year, int month, int day, int h = 0, int m = 0, int s = 0) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so July 2014 becomes 114 and 6.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    return static_cast<double>(timegm(&t)) * 1000.0;
}

TEST(DateParserTest, ReadsTheSixPartsAsUtc) {
    struct Case {
        std::string text;
        double expected;
    };
    // Parts out of range roll over: month 13 is January of the next year, and 31 February 2014 is
    // 3 March, as that month has 28 days. An unreadable part counts as 0, so month "x" gives
    // December 2013 and seconds "56Z" give 0, whereas "45.999Z" gives 45.
    const std::vector<Case> cases = {
        {"2014-07-01T00:00:00.000", utc(2014, 7, 1)},
        {"2014-04-10T12:30:45", utc(2014, 4, 10, 12, 30, 45)},
        {"2014-04-10T12:30:45.999Z", utc(2014, 4, 10, 12, 30, 45)},
        {"2014-04-10T12:30:56Z", utc(2014, 4, 10, 12, 30, 0)},
        {"2016-02-29T23:59:59", utc(2016, 2, 29, 23, 59, 59)},
        {"1970-01-01T00:00:00", 0},
        {"2014-13-01T00:00:00", utc(2015, 1, 1)},
        {"2014-02-31T00:00:00", utc(2014, 3, 3)},
        {"2014-07-08T", utc(2014, 7, 8)},
        {"2014-x-08T01:02:03", utc(2013, 12, 8, 1, 2, 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(DateParser::parse(c.text), c.expected) << c.text;
}

TEST(DateParserTest, ATextWithoutTheSeparatorCannotBeRead) {
    EXPECT_THROW(DateParser::parse("2014-07-01 00:00:00"), rt::ArgumentError);
    EXPECT_THROW(DateParser::parse(""), rt::ArgumentError);
    // The separator is present, so an impossibly large year gives NaN instead of an exception.
    EXPECT_TRUE(std::isnan(DateParser::parse("99999999999999-01-01T00:00:00")));
    EXPECT_THROW(DateParser(), rt::IllegalOperationError);
}

}  // namespace
}  // namespace tovaro
