/*
 * Checks the two clocks of a time source, a runtime clock that starts near zero and a wall clock
 * in epoch milliseconds, first on the system and then on a clock moved by hand.
 */
#include "runtime/app/TimeSource.h"

#include <gtest/gtest.h>

#include <ctime>

namespace rt {
namespace {

TEST(TimeSourceTest, SystemClocksAreInMilliseconds) {
    SystemTimeSource clock;
    const double first = clock.runtimeMs();
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 1000.0);  // just started
    EXPECT_GE(clock.runtimeMs(), first);
    const double epochMs = static_cast<double>(std::time(nullptr)) * 1000.0;
    // std::time drops the fraction of a second, so this alone can put the readings nearly 1000 ms
    // apart.
    EXPECT_NEAR(clock.wallMs(), epochMs, 2000.0);
}

TEST(TimeSourceTest, ManualClockMovesOnlyWhenTold) {
    ManualClock clock(1000.0);
    EXPECT_EQ(clock.runtimeMs(), 0.0);
    EXPECT_EQ(clock.wallMs(), 1000.0);
    clock.advance(250);
    EXPECT_EQ(clock.runtimeMs(), 250.0);
    EXPECT_EQ(clock.wallMs(), 1250.0);
    // The device clock set back by hand leaves the runtime clock alone.
    clock.setWallMs(10.0);
    // advanceWall moves the wall clock alone, whereas advance moved both by 250.
    clock.advanceWall(5.0);
    EXPECT_EQ(clock.wallMs(), 15.0);
    EXPECT_EQ(clock.runtimeMs(), 250.0);
}

}  // namespace
}  // namespace rt
