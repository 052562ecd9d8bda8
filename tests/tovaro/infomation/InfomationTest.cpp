/*
 * Checks how one JSON item becomes a notice, without an app or a server. The constructor copies
 * and converts the members, parseDate turns the date text into milliseconds since 1970 or NaN, and
 * isNoticeItem tells beforehand whether an item has what a notice needs. Badly typed or unreadable
 * input is expected to give empty or NaN fields, not an exception.
 */
#include "tovaro/infomation/Infomation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/data/Json.h"
#include "support/ScopedTimeZone.h"

namespace tovaro {
namespace {

TEST(InfomationTest, AnItemsMembersBecomeTheNoticesFields) {
    const Infomation info(rt::Json::parse(R"({"title":"t","content":"a\r\nb\rc\n","url":"u",
        "formattedPublicDate":"2015-01-01T00:00:00Z","important":1,"relations":["http://x/",3],"images":null})"));
    EXPECT_EQ(info.title, "t");
    // Only the pair CR LF becomes one line feed; a lone CR stays.
    EXPECT_EQ(info.content, "a\nb\rc\n");
    EXPECT_EQ(info.url, "u");
    EXPECT_EQ(info.publicDate, 1420070400000.0);
    EXPECT_TRUE(info.important);
    ASSERT_TRUE(info.relations);
    // The number among the links is dropped and the string beside it kept.
    EXPECT_EQ(*info.relations, std::vector<std::string>{"http://x/"});
    EXPECT_TRUE(info.hasLink());
    // A null list leaves the optional unset, so hasImage() has to cope with both an absent and an
    // empty list.
    EXPECT_FALSE(info.imageUrls);
    EXPECT_FALSE(info.hasImage());

    const Infomation none;
    EXPECT_TRUE(none.title.empty());
    EXPECT_TRUE(std::isnan(none.publicDate));
    EXPECT_FALSE(none.important || none.hasLink() || none.hasImage());
}

TEST(InfomationTest, ImportanceIsTheMembersTruthAndEmptyListsAreNoLinks) {
    struct Case {
        const char* json;
        bool important, hasLink, hasImage;
    };
    // Importance follows JavaScript's truth rules: 0, an empty string and a missing member are
    // false, while any other text is true, even "no". A string in place of a list gives no links.
    for (const Case& c : {
             Case{R"({"important":true,"relations":[],"images":["p"]})", true, false, true},
             Case{R"({"important":0,"relations":["l"]})", false, true, false},
             Case{R"({"important":"","images":[]})", false, false, false},
             Case{R"({"important":"no"})", true, false, false},
             Case{R"({"relations":"http://not-a-list/"})", false, false, false},
         }) {
        const Infomation info(rt::Json::parse(c.json));
        EXPECT_EQ(info.important, c.important) << c.json;
        EXPECT_EQ(info.hasLink(), c.hasLink) << c.json;
        EXPECT_EQ(info.hasImage(), c.hasImage) << c.json;
    }
}

TEST(InfomationTest, ADateTextIsReadInLocalTimeUnlessItNamesItsOffset) {
    // Fixes local time at +09:00 for this test, so 09:00 without an offset is 00:00 UTC.
    rt::test::ScopedTimeZone tokyo("Asia/Tokyo");
    const double newYear = 1420070400000.0;  // 1 January 2015, 00:00 UTC
    struct Case {
        const char* text;
        double ms;
    };
    const double nan = std::nan("");
    // A stated offset wins over the local zone: 18:00 at +09:00 is 09:00 UTC, and 00:00 at -0130
    // is 01:30 UTC, 90 minutes later. Single digits and missing seconds are accepted and fractions
    // of a second dropped. A day, month or hour out of range, a date without a time and trailing
    // text give NaN.
    for (const Case& c : {
             Case{"2015/01/01 09:00:00", newYear},
             Case{"2015/1/1 9:00", newYear},
             Case{"2015-01-01T00:00:00Z", newYear},
             Case{"2015-01-01 00:00:00.250Z", newYear},
             Case{"2015/01/01 18:00:00 +09:00", newYear + 9 * 3600000.0},
             Case{"2015-01-01T00:00:00-0130", newYear + 90 * 60000.0},
             Case{"2015/04/31 00:00:00", nan},
             Case{"2015/13/01 00:00:00", nan},
             Case{"2015/01/01 24:00:00", nan},
             Case{"2015/01/01", nan},
             Case{"昨日", nan},
             Case{"", nan},
             Case{"2015/01/01 00:00:00 trailing", nan},
         }) {
        const double got = Infomation::parseDate(c.text);
        // NaN equals nothing, itself included, so it needs its own check.
        if (std::isnan(c.ms))
            EXPECT_TRUE(std::isnan(got)) << c.text << " gave " << got;
        else
            EXPECT_EQ(got, c.ms) << c.text;
    }
}

TEST(InfomationTest, AnItemIsANoticeOnlyAsAnObjectWithTitleBodyAndDate) {
    // The date only has to be present, not readable: "d" passes here and would later parse to NaN.
    // A null title counts as missing.
    for (const auto& [json, usable] : std::vector<std::pair<const char*, bool>>{
             {R"({"title":"t","content":"c","formattedPublicDate":"d"})", true},
             {R"({"title":"t","content":"c"})", false},
             {R"({"title":null,"content":"c","formattedPublicDate":"d"})", false},
             {R"("title")", false},
             {R"([1,2])", false},
         })
        EXPECT_EQ(Infomation::isNoticeItem(rt::Json::parse(json)), usable) << json;
}

}  // namespace
}  // namespace tovaro
