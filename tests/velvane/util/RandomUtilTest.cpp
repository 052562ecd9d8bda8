/*
 * Pins the exact arithmetic by which RandomUtil turns a uniform draw into integers, conditions and
 * picks from ranges. The fixture replaces the random source with a queue, so a test fills the
 * queue first and then makes the call whose result it knows in advance. Separate tests outside the
 * fixture cover the plain Range type and the default source, which is checked for its bounds
 * alone.
 */
#include "velvane/util/RandomUtil.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "runtime/base/Error.h"

namespace velvane {
namespace {

// Scripts the uniform source; every draw takes the next value.
class RandomUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source is installed in static state and captures this fixture, so it has to be taken
        // out again before the fixture is destroyed.
        RandomUtil::setRandomSource([this] {
            EXPECT_FALSE(script.empty()) << "more draws than scripted";
            // EXPECT_FALSE records the failure but does not stop the call, and front() on an empty
            // deque is undefined, so a harmless value is returned instead.
            if (script.empty()) return 0.0;
            const double r = script.front();
            script.pop_front();
            return r;
        });
    }
    void TearDown() override { RandomUtil::resetRandomSource(); }
    std::deque<double> script;
};

TEST_F(RandomUtilTest, ConstructionIsRefused) {
    try {
        RandomUtil util;
        FAIL() << "constructed";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "RandomUtilはインスタンスを作成することができません");
    }
}

TEST_F(RandomUtilTest, GenerateIntCutsTowardZero) {
    struct Case {
        int32_t min, max;
        double r;
        int32_t expected;
    };
    // The rows follow cut(min + r * (max - min + 1)). For -20..20 and r = 0.01 that is -20 + 0.41
    // = -19.59, cut toward zero to -19; for 3..7 and r = 0.2 it is 3 + 1 = 4.
    const Case cases[] = {
        {5, 5, 0.0, 5},          {5, 5, 0.999999, 5},
        // -1 only at r = 0 exactly: every other draw below 2/3 is cut up to 0.
        {-1, 1, 0.0, -1},        {-1, 1, 1e-9, 0},      {-1, 1, 0.5, 0},
        {-1, 1, 0.6666, 0},      {-1, 1, 0.6667, 1},    {-1, 1, 0.999999, 1},
        {-20, 20, 0.47, 0},      {-20, 20, 0.5, 0},     {-20, 20, 0.0, -20},
        {-20, 20, 0.01, -19},    {0, 9, 0.95, 9},       {3, 7, 0.2, 4},
        // The span is a real, so the extremes of int do not overflow.
        {INT32_MIN, INT32_MAX, 0.0, INT32_MIN}, {INT32_MIN, INT32_MAX, 0.5, 0},
    };
    for (const Case& c : cases) {
        script = {c.r};
        EXPECT_EQ(RandomUtil::generateInt(c.min, c.max), c.expected) << c.min << ".." << c.max << " r=" << c.r;
    }
}

TEST_F(RandomUtilTest, GenerateUintCoversTheWholeRange) {
    struct Case {
        uint32_t min, max;
        double r;
        uint32_t expected;
    };
    // 1 - 0x1.0p-53 is the largest double below 1, so those rows show that the top of the range is
    // reached and not passed. For 10..20 and r = 0.5 the sum is 10 + 5.5, cut to 15.
    const Case cases[] = {
        {5, 5, 0.0, 5},
        {5, 5, 0.9999999, 5},
        {0, 4294967295u, 0.0, 0},
        {0, 4294967295u, 0.5, 2147483648u},
        {0, 4294967295u, 1 - 0x1.0p-53, 4294967295u},
        {0, 999999999, 1 - 0x1.0p-53, 999999999},
        {10, 20, 0.5, 15},
    };
    for (const Case& c : cases) {
        script = {c.r};
        EXPECT_EQ(RandomUtil::generateUint(c.min, c.max), c.expected) << c.min << ".." << c.max << " r=" << c.r;
    }
}

TEST_F(RandomUtilTest, ConditionTrueGivesTheChanceOfFalse) {
    struct Case {
        double p;
        double r;
        bool expected;
    };
    // The condition holds when v is at least p, so a larger p makes true rarer. Since v ends at
    // 100.0, p = 100 can still hold but p = 100.1 cannot.
    const Case cases[] = {
        // v = cut(r * 1001) / 10
        {50, 0.4995, false},  // 499 -> 49.9
        {50, 0.4996, true},   // 500 -> 50.0
        {0, 0.0, true},
        {100, 0.9990, false},  // 999 -> 99.9
        {100, 0.99995, true},  // 1000 -> 100.0
        {100.1, 0.9999999, false},
    };
    for (const Case& c : cases) {
        script = {c.r};
        EXPECT_EQ(RandomUtil::conditionTrue(c.p), c.expected) << "p=" << c.p << " r=" << c.r;
    }
}

TEST_F(RandomUtilTest, ConditionTrueOfFiftyHoldsForFiveHundredOneOfTheValues) {
    int trues = 0;
    // Each k puts the draw in the middle of one of 1001 equal slices, so the cut gives every value
    // from 0 to 1000 once. Those from 500 up count as true, which makes 501.
    for (int k = 0; k < 1001; ++k) {
        script = {(k + 0.5) / 1001};
        if (RandomUtil::conditionTrue(50)) ++trues;
    }
    EXPECT_EQ(trues, 501);
}

// Every draw of the 1 + total values, one after another.
std::multiset<int32_t> allValues(std::deque<double>& script, const std::vector<Range>& ranges, int32_t total) {
    // A multiset keeps repeats, so comparing it with the expected values also shows a value that
    // came up twice. The total passed in is the sum of the range lengths, and the loop makes one
    // draw more than that.
    std::multiset<int32_t> seen;
    for (int32_t k = 0; k <= total; ++k) {
        // The middle of the slice keeps the draw away from the borders, where rounding could tip
        // it into the neighbouring value.
        script = {(k + 0.5) / (total + 1)};
        seen.insert(RandomUtil::generateIntFromRanges(ranges));
    }
    return seen;
}

TEST_F(RandomUtilTest, GenerateIntFromOneRangeGivesEveryValueOnce) {
    const auto seen = allValues(script, {Range(12, 270)}, 258);
    std::multiset<int32_t> expected;
    for (int v = 12; v <= 270; ++v) expected.insert(v);
    EXPECT_EQ(seen, expected);
}

TEST_F(RandomUtilTest, LaterRangesStartAboveTheirStart) {
    // The lengths 10 + 10 give 21 draws. The first range takes 11 of them for 0..10, and the
    // second has 10 left for 21..30, so 20 does not come up.
    const auto seen = allValues(script, {Range(0, 10), Range(20, 30)}, 20);
    std::multiset<int32_t> expected;
    for (int v = 0; v <= 10; ++v) expected.insert(v);
    for (int v = 21; v <= 30; ++v) expected.insert(v);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(seen.count(20), 0u);
}

TEST_F(RandomUtilTest, GenerateIntFromNoRangesFails) {
    // With no ranges the total length is 0, and cut(0.3 * (0 + 1)) gives the value=0 in the
    // message. The text is compared letter by letter, spelling included.
    script = {0.3};
    try {
        RandomUtil::generateIntFromRanges({});
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "unkwon error.  value=0");
    }
}

// The setters accept an end below the start: 270 - 300 gives -30. INT32_MAX - (-1) is one past the
// largest int and comes out as INT32_MIN.
TEST(RangeTest, LengthIsEndMinusStartUnchecked) {
    Range range(12, 270);
    EXPECT_EQ(range.length(), 258);
    range.setStart(300);
    EXPECT_EQ(range.start(), 300);
    EXPECT_EQ(range.length(), -30);
    range.setEnd(INT32_MAX);
    range.setStart(-1);
    EXPECT_EQ(range.length(), INT32_MIN);  // wraps as an int would
}

// This uses no fixture, so no script is installed and the draws are not known beforehand; only the
// limits can be asserted. ASSERT stops at the first bad draw instead of reporting thousands.
TEST(RandomUtilDefaultSourceTest, DrawsStayInRange) {
    for (int k = 0; k < 2000; ++k) {
        const double r = RandomUtil::random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        const int32_t v = RandomUtil::generateInt(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
    }
}

}  // namespace
}  // namespace velvane
