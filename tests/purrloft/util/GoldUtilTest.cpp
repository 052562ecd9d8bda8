/*
 * Compares the long and short texts of gold amounts, from fractions up to the largest unit in the
 * table, and checks the exact digits behind them. Both forms are read from the same amount, so
 * each row shows what the short form leaves out.
 */
#include "purrloft/util/GoldUtil.h"

#include <gtest/gtest.h>

namespace purrloft {
namespace {

struct GoldCase {
    double amount;
    const char* longForm;
    const char* shortForm;
};

TEST(GoldUtilTest, BothFormsOverTheWholeRange) {
    // Fractions survive only below 100; above that they are cut, not rounded. The long form keeps
    // the two largest units: 123456789 is 1億 and 2345万, and the last 6789 is dropped. The short
    // form cuts the second unit to its thousands, 2千万, and leaves it out where the first count has
    // several digits, as in 123万. Negative amounts get plain digits without units.
    const GoldCase cases[] = {
        {0, "0", "0"},
        {0.5, "0.5", "0.5"},
        {12.25, "12.25", "12.25"},
        {99.99, "99.99", "99.99"},
        {100, "100", "100"},
        {100.5, "100", "100"},
        {999999, "999999", "999999"},
        {999999.7, "999999", "999999"},
        {1000000, "100万", "100万"},
        {1000001, "100万0001", "100万"},
        {1002000, "100万2000", "100万"},
        {1234567, "123万4567", "123万"},
        {100000000, "1億", "1億"},
        {100050000, "1億0005万", "1億"},
        {101000000, "1億0100万", "1億"},
        {110000000, "1億1千万", "1億1千万"},
        {123456789, "1億2345万", "1億2千万"},
        {999999999999, "9999億9999万", "9999億"},
        {1.2e12, "1兆2千億", "1兆2千億"},
        {1.2e13, "12兆", "12兆"},
        {1234567890123, "1兆2345億", "1兆2千億"},
        {5e15, "5000兆", "5000兆"},
        {9999999999999998, "9999兆9999億", "9999兆"},
        {1.2345678e16, "1京2345兆", "1京2千兆"},
        {1e20, "1垓", "1垓"},
        {1.0001e20, "1垓0001京", "1垓"},
        {1.5e20, "1垓5千京", "1垓5千京"},
        {1e21, "10垓", "10垓"},
        {1.2345e23, "1234垓5千京", "1234垓"},
        {9.999999999999998e23, "9999垓9999京", "9999垓"},
        // Counts come from the exact digits: the double nearest 1e23 lies just below it, and the
        // one nearest 1.29e22 just below 1.29e22.
        {1e23, "999垓9999京", "999垓"},
        {1.29e22, "128垓9999京", "128垓"},
        {-1234567, "-1234567", "-1234567"},
        {-1.2345e23, "-123450000000000000000000", "-123450000000000000000000"},
        {1e-7, "0.0000001", "0.0000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(GoldUtil::createGoldStr(c.amount), c.longForm);
        EXPECT_EQ(GoldUtil::createGoldStrForRent(c.amount), c.shortForm);
    }
}

TEST(GoldUtilTest, DigitsAboveOneHundredAreExact) {
    // These are the full decimal values of the nearest doubles, so 1e23 shows as slightly less
    // than its literal. Negative zero loses its sign.
    EXPECT_EQ(GoldUtil::amountText(9.999999999999998e23), "999999999999999849005056");
    EXPECT_EQ(GoldUtil::amountText(1e23), "99999999999999991611392");
    EXPECT_EQ(GoldUtil::amountText(-0.0), "0");
}

}  // namespace
}  // namespace purrloft
