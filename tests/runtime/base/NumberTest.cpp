/*
 * Checks three conversions, double to text, double to 32-bit integer and text to double, each
 * against a table of inputs and exact results. The last test joins two of them: a printed number
 * must parse back to the same double, so a change to the printing or the parsing can break it.
 */
#include "runtime/base/Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ToStringCase {
    double value;
    const char* text;
};

TEST(NumberTest, PrintsAsTheRuntimeDoes) {
    // The text has as many digits as it takes to get the same double back, which is why 0.1 + 0.2
    // shows 17 of them. Plain notation reaches down to 0.000001 and up to just below 1e21; 1e-7
    // and 1e21 take an exponent. Negative zero loses its sign.
    const ToStringCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.5, "1.5"},
        {-1.5, "-1.5"},
        {100, "100"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {-1e21, "-1e+21"},
        {1e300, "1e+300"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5e-324"},
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {0.0000015, "0.0000015"},
        {9007199254740992.0, "9007199254740992"},
        {4294967295.0, "4294967295"},
        {12.340, "12.34"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::numberToString(c.value), c.text) << c.text;
}

// Both results are the same 32 bits, read as signed and as unsigned, so -1 pairs with 4294967295.
struct ToIntCase {
    double value;
    int32_t int32;
    uint32_t uint32;
};

TEST(NumberTest, ConvertsToInt32AndUint32ModuloTwoTo32) {
    // The fraction is cut towards zero first, then the value wraps: -4294967396 is one full turn
    // of 2^32 and -100, and -100 unsigned is 4294967296 - 100 = 4294967196. 1e300 gives 0 because
    // a double that large is a multiple of 2^32.
    const ToIntCase cases[] = {
        {0.0, 0, 0},
        {-0.0, 0, 0},
        {1.9, 1, 1},
        {-1.9, -1, 4294967295u},
        {-1.0, -1, 4294967295u},
        {2147483647.0, 2147483647, 2147483647u},
        {2147483648.0, -2147483647 - 1, 2147483648u},
        {4294967295.0, -1, 4294967295u},
        {4294967296.0, 0, 0},
        {4294967396.0, 100, 100},
        {-4294967396.0, -100, 4294967196u},
        {1e300, 0, 0},
        {9007199254740993.0, 0, 0},  // 2^53 + 1 rounds to 2^53
        {18446744073709551616.0 + 8192.0, 8192, 8192},
        {kNaN, 0, 0},
        {kInf, 0, 0},
        {-kInf, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::toInt32(c.value), c.int32) << c.value;
        EXPECT_EQ(rt::toUint32(c.value), c.uint32) << c.value;
    }
}

struct ParseCase {
    const char* text;
    double value;  // NaN: not a number
};

TEST(NumberTest, ParsesAsNumberOfText) {
    // Blank text is zero, and white space around a number is skipped. Anything else left over
    // makes the whole text NaN, so "12abc" is not 12. Hexadecimal takes no sign. An exponent out
    // of range ends in infinity or zero, but a zero mantissa stays zero however large the
    // exponent.
    const ParseCase cases[] = {
        {"", 0},
        {"   ", 0},
        {"42", 42},
        {"  42\n", 42},
        {"\xE3\x80\x80" "7\xC2\xA0", 7},  // ideographic space and no-break space
        {"-3.5", -3.5},
        {"+3.5", 3.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-3", 0.001},
        {"-0", -0.0},
        {"0x1F", 31},
        {"0XfF", 255},
        {"0x", kNaN},
        {"-0x10", kNaN},
        {"0x1G", kNaN},
        {"Infinity", kInf},
        {"-Infinity", -kInf},
        {"infinity", kNaN},
        {"NaN", kNaN},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0},
        {"0.0000e99999999999999", 0},
        {"12abc", kNaN},
        {"1 2", kNaN},
        {".", kNaN},
        {"e5", kNaN},
        {"1e", kNaN},
        {"1e+", kNaN},
        {"--1", kNaN},
        {"0.30000000000000004", 0.1 + 0.2},
        {"123456789012345680000", 123456789012345680000.0},
        {"\xFF" "1", kNaN},
    };
    for (const auto& c : cases) {
        const double v = rt::parseNumber(c.text);
        // NaN is not equal even to itself, so it needs a branch of its own.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(v)) << '"' << c.text << "\" gave " << v;
        } else {
            EXPECT_EQ(v, c.value) << '"' << c.text << '"';
            // 0.0 and -0.0 compare equal, so the line above would miss a "-0" that lost its sign.
            EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << '"' << c.text << '"';
        }
    }
}

TEST(NumberTest, PrintedNumbersParseBackToTheSameValue) {
    const double values[] = {0.1, 1.0 / 7.0, 1e21, 1.5e-7, 5e-324, 123456.789, -2.5e-300, 9007199254740993.0};
    for (double v : values) EXPECT_EQ(rt::parseNumber(rt::numberToString(v)), v) << v;
}

}  // namespace
