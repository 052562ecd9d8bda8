/*
 * Pins the text helpers: measuring width in half-width units, counting lines, joining, replacing,
 * wrapping and padding. The inputs are UTF-8 literals that mix ASCII, Japanese and a character
 * outside the basic plane, because width and wrapping depend on the kind of character and not on
 * its bytes. Each helper is called on its own, with no state carried between the tests.
 */
#include "velvane/util/StringUtil.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"

namespace velvane {
namespace {

using Lines = std::vector<std::string>;

TEST(StringUtilTest, ConstructionIsRefused) {
    try {
        StringUtil util;
        FAIL() << "constructed";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "StringUtilはインスタンスを作成することができません");
    }
}

TEST(StringUtilTest, LengthIn2byteCharCountsUtf16Units) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // A unit up to at least é (U+00E9) counts one and Ā (U+0100) already counts two. 𠮷 is a
    // surrogate pair in UTF-16, two units of two each, hence 4. The line feed counts as one.
    const Case cases[] = {
        {"", 0},      {"OK", 2},    {"閉じる", 6}, {"Ａa", 3},
        {"é", 1},     {"Ā", 2},     {"𠮷", 4},     {"a\nb", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::getLengthIn2byteChar(c.text), c.expected) << c.text;
}

// A line feed at the end still adds a line, and a carriage return adds none.
TEST(StringUtilTest, NumLineIsOnePlusLineFeeds) {
    EXPECT_EQ(StringUtil::getNumLine(""), 1);
    EXPECT_EQ(StringUtil::getNumLine("abc"), 1);
    EXPECT_EQ(StringUtil::getNumLine("a\nb\n"), 3);
    EXPECT_EQ(StringUtil::getNumLine("\r\n"), 2);
}

TEST(StringUtilTest, ConcatJoinsWithTheSeparator) {
    EXPECT_EQ(StringUtil::concat({}, ","), "");
    EXPECT_EQ(StringUtil::concat({"a"}, ","), "a");
    EXPECT_EQ(StringUtil::concat({"a", "", "ゴールド"}, ", "), "a, , ゴールド");
}

TEST(StringUtilTest, ReplaceScansWithoutOverlap) {
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        const char* expected;
    };
    // In "aaa" the first two letters are replaced and the scan goes on at the third, which alone
    // no longer matches, so the result is "ba".
    const Case cases[] = {
        {"aaa", "aa", "b", "ba"},
        {"$player_nameさん$player_name", "$player_name", "もこぴ", "もこぴさんもこぴ"},
        {"abc", "x", "y", "abc"},
        {"abab", "ab", "abab", "abababab"},  // the scan resumes after the inserted text
        {"", "a", "b", ""},
        {"abc", "", "x", "abc"},  // an empty search leaves the text alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::replace(c.text, c.search, c.replacement), c.expected) << c.text << " / " << c.search;
}

TEST(StringUtilTest, SplitStringWrapsByHalfWidthUnits) {
    struct Case {
        const char* text;
        int32_t max;
        Lines expected;
    };
    // A character that would pass the maximum opens the next line. In "abあc" with 3, "ab" uses 2
    // and あ would make 4, so あ moves down and shares its line with c, 2 + 1 = 3.
    const Case cases[] = {
        {"あいうえお", 4, {"あい", "うえ", "お"}},
        {"あいう", 3, {"あ", "い", "う"}},
        {"abあc", 3, {"ab", "あc"}},
        {"abcdef", 3, {"abc", "def"}},
        {"ab\ncd", 10, {"ab", "cd"}},
        // A line feed at the start, right after a line closed by the width, or after another
        // line feed starts no line.
        {"\nab", 10, {"ab"}},
        {"abc\nde", 3, {"abc", "de"}},
        {"a\n\n\nb", 10, {"a", "b"}},
        // No empty line at the end either.
        {"ab\n", 2, {"ab"}},
        {"a\n\n", 5, {"a"}},
        {"", 4, {""}},
        {"\n\n", 4, {""}},
        // A character outside the basic plane stays whole.
        {"a𠮷b", 4, {"a", "𠮷", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::splitString(c.text, c.max), c.expected) << c.text;
}

// A line takes at least one character even if that character is wider than the maximum. Without
// this rule a maximum of 0 or -3 would let the wrapping make no progress.
TEST(StringUtilTest, SplitStringWithATooSmallMaximumEnds) {
    EXPECT_EQ(StringUtil::splitString("あい", 1), (Lines{"あ", "い"}));
    EXPECT_EQ(StringUtil::splitString("aあb", 1), (Lines{"a", "あ", "b"}));
    EXPECT_EQ(StringUtil::splitString("ab", 0), (Lines{"a", "b"}));
    EXPECT_EQ(StringUtil::splitString("ab", -3), (Lines{"a", "b"}));
}

// The width counts the characters of the number's text, sign and point included: "1.5" has 3, so a
// width of 5 adds two zeros, and "-5" gets its zero before the sign. Text that is already long
// enough is not cut.
TEST(StringUtilTest, ZeroPaddingPutsZerosInFront) {
    EXPECT_EQ(StringUtil::zeroPadding(7, 3), "007");
    EXPECT_EQ(StringUtil::zeroPadding(123, 2), "123");
    EXPECT_EQ(StringUtil::zeroPadding(123, 3), "123");
    EXPECT_EQ(StringUtil::zeroPadding(-5, 3), "0-5");
    EXPECT_EQ(StringUtil::zeroPadding(1.5, 5), "001.5");
    EXPECT_EQ(StringUtil::zeroPadding(0, 0), "0");
}

}  // namespace
}  // namespace velvane
