/*
 * Checks that a campaign reads its id and dates from a dynamic object, covers the half-open span
 * from start up to end, and refuses to be built from dates it cannot read.
 */
#include "tovaro/campaign/Campaign.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "tovaro/util/DateParser.h"

namespace tovaro {
namespace {

// The dates are passed as Values so that a test can hand in text, a decoded date or nothing.
rt::Value campaignObject(const char* id, rt::Value start, rt::Value end) {
    rt::Value o = rt::Value::object();
    o.asObject().set("id", id);
    o.asObject().set("start", start);
    o.asObject().set("end", end);
    return o;
}

TEST(CampaignTest, IsOnFromItsStartUpToButNotIncludingItsEnd) {
    Campaign week(campaignObject("summer", "2014-07-01T00:00:00.000", "2014-07-08T00:00:00.000"));
    EXPECT_EQ(week.id, "summer");
    const double end = DateParser::parse("2014-07-08T00:00:00");
    const double start = DateParser::parse("2014-07-01T00:00:00");
    EXPECT_TRUE(week.isInPeriod(DateParser::parse("2014-07-07T23:59:59")));
    // Times count in milliseconds, so this is the last instant inside the period.
    EXPECT_TRUE(week.isInPeriod(end - 1));
    EXPECT_FALSE(week.isInPeriod(end));
    EXPECT_TRUE(week.isInPeriod(start));
    EXPECT_FALSE(week.isInPeriod(start - 1));
    // Dates that an AMF3 cache may hold already decoded.
    Campaign decoded(campaignObject("d", rt::Value::date(start), rt::Value::date(end)));
    EXPECT_EQ(decoded.startDate, start);
    // A date without a time part is refused, even when the other date is complete.
    EXPECT_THROW(Campaign(campaignObject("bad", "2014-07-01", "2014-07-08T00:00:00")), rt::ArgumentError);
    EXPECT_THROW(Campaign(campaignObject("none", rt::Value(), rt::Value())), rt::ArgumentError);
}

}  // namespace
}  // namespace tovaro
