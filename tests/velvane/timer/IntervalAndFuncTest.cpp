/*
 * Checks how a single interval function turns elapsed time into a count: the elapsed milliseconds
 * are added to the seconds already passed, whole intervals go to the callback as one number, and
 * the rest stays in pass.
 */
#include "velvane/timer/IntervalAndFunc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace velvane {
namespace {

TEST(IntervalAndFuncTest, WholeIntervalsAreCalledAndTheRemainderKept) {
    struct Case {
        const char* name;
        double interval, pass, elapsedMs;
        int64_t count;  // 0: no call
        double passAfter;
    };
    const Case cases[] = {
        {"0.6 s kept, 2.5 s elapsed", 1, 0.6, 2500, 3, 0.1},
        {"no whole interval", 1, 0.2, 700, 0, 0.9},
        {"exactly one", 5, 4, 1000, 1, 0},
        {"several at 3 s", 3, 1, 9500, 3, 1.5},
    };
    for (const auto& c : cases) {
        std::vector<int64_t> calls;
        IntervalAndFunc f("F", c.interval, [&](int64_t n) { calls.push_back(n); });
        f.pass = c.pass;
        // The two arguments are points in time in milliseconds, whereas interval and pass are in
        // seconds: 1 + 9.5 = 10.5 s at 3 s gives 3 calls' worth and leaves 1.5.
        const bool called = f.tick(1000000, 1000000 + c.elapsedMs);
        EXPECT_EQ(called, c.count != 0) << c.name;
        EXPECT_EQ(calls, c.count ? std::vector<int64_t>{c.count} : std::vector<int64_t>{}) << c.name;
        EXPECT_NEAR(f.pass, c.passAfter, 1e-9) << c.name;
    }
}

}  // namespace
}  // namespace velvane
