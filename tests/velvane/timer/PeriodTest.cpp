/*
 * Pins down how a period treats its two ends, alone and against another period. The start belongs
 * to it and the end does not, bounds may coincide, and reversed bounds are refused on
 * construction.
 */
#include "velvane/timer/Period.h"

#include <gtest/gtest.h>

#include <optional>

#include "runtime/base/Error.h"

namespace velvane {
namespace {

TEST(PeriodTest, OverlapFollowsTheFirstRuleThatApplies) {
    const Period p(100, 200);
    struct Case {
        const char* name;
        double start, end;
        std::optional<std::pair<double, double>> expected;
    };
    // The ends are not symmetrical: 50 to 100 touches the start and yields an overlap of zero
    // length, while 200 to 300 touches the end and yields none.
    const Case cases[] = {
        {"covers it", 50, 250, std::pair{100.0, 200.0}},
        {"covers it exactly at the end", 50, 200, std::pair{100.0, 200.0}},
        {"lies inside", 120, 180, std::pair{120.0, 180.0}},
        {"starts inside", 150, 250, std::pair{150.0, 200.0}},
        {"ends inside", 50, 150, std::pair{100.0, 150.0}},
        {"ends where it starts: zero length", 50, 100, std::pair{100.0, 100.0}},
        {"starts where it ends", 200, 300, std::nullopt},
        {"before", 10, 20, std::nullopt},
        {"after", 300, 400, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto overlap = p.getOverlapPeriod(Period(c.start, c.end));
        // An assertion, because a missing overlap must stop the test before the optionals are
        // dereferenced below.
        ASSERT_EQ(overlap.has_value(), c.expected.has_value()) << c.name;
        EXPECT_EQ(p.isOverlap(Period(c.start, c.end)), c.expected.has_value()) << c.name;
        if (!overlap) continue;
        EXPECT_EQ(overlap->start(), c.expected->first) << c.name;
        EXPECT_EQ(overlap->end(), c.expected->second) << c.name;
    }
}

TEST(PeriodTest, InsideMeansFromStartUpToEnd) {
    const Period p(100, 200);
    EXPECT_TRUE(p.isDuring(100));
    EXPECT_FALSE(p.isDuring(200));
    EXPECT_TRUE(p.isBefore(99));
    EXPECT_FALSE(p.isBefore(100));
    EXPECT_TRUE(p.isAfter(200));
    EXPECT_FALSE(p.isAfter(199));
    EXPECT_EQ(p.getMills(), 100);
}

TEST(PeriodTest, EndBeforeStartIsRefused) {
    try {
        // The error has to come from the constructor; otherwise FAIL() ends the test.
        Period(200, 100);
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.message(), "Error end < start");
    }
    EXPECT_NO_THROW(Period(100, 100));
}

}  // namespace
}  // namespace velvane
