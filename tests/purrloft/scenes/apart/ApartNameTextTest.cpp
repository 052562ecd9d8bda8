/*
 * Checks how the time since handover is split into days and hours.
 */
#include "purrloft/scenes/apart/ApartNameText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace purrloft {
namespace {

TEST(ApartNameTextTest, AgeInWholeDaysAndRemainingHours) {
    constexpr double M = 60000, H = 3600000;
    struct Case {
        double elapsed;
        int64_t days, hours;
    };
    // Minutes are dropped, not rounded: 25 h 59 min is 1 day and 1 hour. A negative age counts as
    // zero.
    const Case cases[] = {
        {49 * H + 30 * M, 2, 1}, {25 * H + 59 * M, 1, 1}, {59 * M, 0, 0}, {24 * H, 1, 0},
        {-5 * H, 0, 0},  // handed over in the future
    };
    const double now = 1.7e12;
    for (const Case& c : cases) {
        const auto age = ApartNameText::ageAt(now - c.elapsed, now);
        EXPECT_EQ(age.days, c.days) << c.elapsed;
        EXPECT_EQ(age.hours, c.hours) << c.elapsed;
    }
    // A start time that is not a number also gives zero days.
    EXPECT_EQ(ApartNameText::ageAt(std::nan(""), now).days, 0);
}

}  // namespace
}  // namespace purrloft
