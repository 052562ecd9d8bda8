/*
 * Checks the conversions between UTF-8, code points and UTF-16, and the measuring and cutting of
 * UTF-8 text. Broken input is not an error in any of them: the conversions put U+FFFD in its
 * place, and counting and cutting take a stray byte as one character.
 */
#include "runtime/base/Text.h"

#include <gtest/gtest.h>

namespace {

using CodePoints = std::vector<char32_t>;

TEST(TextTest, DecodesValidUtf8) {
    // One character of each encoded length, from one byte to four.
    EXPECT_EQ(rt::utf8ToCodePoints("a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80"),
              (CodePoints{U'a', 0xE9, 0x3042, 0x1F600}));
    EXPECT_TRUE(rt::utf8ToCodePoints("").empty());
}

struct MalformedCase {
    const char* name;
    std::string bytes;
    CodePoints decoded;
};

TEST(TextTest, MalformedBytesBecomeReplacementCharacters) {
    // The number of replacements matters as well. Bytes that cannot form a character are replaced
    // one by one, so the overlong E0 80 AF gives three. A sequence that starts well and then
    // breaks off, such as E3 81 at the end, gives one for all its bytes.
    const MalformedCase cases[] = {
        {"stray continuation", "a\x80z", {U'a', 0xFFFD, U'z'}},
        {"invalid lead", "\xFF\xFE", {0xFFFD, 0xFFFD}},
        {"overlong slash", "\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"overlong three bytes", "\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"encoded surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"truncated at end", "a\xE3\x81", {U'a', 0xFFFD}},
        {"truncated before ascii", "\xE3\x81z", {0xFFFD, U'z'}},
        {"truncated four bytes", "\xF0\x9F\x98", {0xFFFD}},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::utf8ToCodePoints(c.bytes), c.decoded) << c.name;
}

TEST(TextTest, EncodesCodePointsAndReplacesInvalidOnes) {
    EXPECT_EQ(rt::codePointsToUtf8({U'a', 0xE9, 0x3042, 0x1F600}), "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80");
    EXPECT_EQ(rt::codePointsToUtf8({0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
    std::string out = "x";
    // These values lie on the edges between lengths: 7FF is the last with two bytes, 800 the first
    // with three, FFFF the last with three and 10000 the first with four.
    rt::appendUtf8(out, 0x7FF);
    rt::appendUtf8(out, 0x800);
    rt::appendUtf8(out, 0xFFFF);
    rt::appendUtf8(out, 0x10000);
    rt::appendUtf8(out, 0x10FFFF);
    EXPECT_EQ(out, "x\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
}

TEST(TextTest, ConvertsBetweenUtf8AndUtf16) {
    const std::string text = "\xE5\xAE\xB6\xE8\xB3\x83 \xF0\x9F\x90\xB1!";  // 家賃 🐱!
    const std::u16string units = rt::utf8ToUtf16(text);
    // The cat is U+1F431, too large for one unit. Less 0x10000 it is 0xF431, whose upper bits 0x3D
    // go into D83D and whose lower ten bits 0x31 go into DC31.
    EXPECT_EQ(units, (std::u16string{0x5BB6, 0x8CC3, u' ', 0xD83D, 0xDC31, u'!'}));
    EXPECT_EQ(rt::utf16ToUtf8(units), text);
    // Unpaired surrogates, leading or trailing, are replaced.
    EXPECT_EQ(rt::utf16ToUtf8(std::u16string{0xDC31, u'a', 0xD83D}), "\xEF\xBF\xBD" "a\xEF\xBF\xBD");
}

TEST(TextTest, CountsUtf16Units) {
    EXPECT_EQ(rt::utf16Length(""), 0u);
    EXPECT_EQ(rt::utf16Length("abc"), 3u);
    EXPECT_EQ(rt::utf16Length("\xE3\x83\xAD\xE3\x83\x95\xE3\x83\x88"), 3u);  // ロフト
    EXPECT_EQ(rt::utf16Length("\xF0\x9F\x98\x80"), 2u);
    // The stray byte counts as one unit, the same as the U+FFFD it would be converted to.
    EXPECT_EQ(rt::utf16Length("a\x80"), 2u);
}

struct TruncateCase {
    std::string text;
    size_t maxBytes;
    std::string expected;
};

TEST(TextTest, TruncatesOnCharacterBoundaries) {
    const std::string a = "\xE3\x81\x82";  // あ, three bytes
    const std::string smile = "\xF0\x9F\x98\x80";
    // The limit is in bytes, and the result is the longest run of whole characters that fits. Two
    // characters of three bytes cut at 5 or 4 leave one, and cut at 2 leave nothing.
    const TruncateCase cases[] = {
        {"hello", 10, "hello"},
        {"hello", 5, "hello"},
        {"hello", 3, "hel"},
        {"hello", 0, ""},
        {a + a, 6, a + a},
        {a + a, 5, a},
        {a + a, 4, a},
        {a + a, 3, a},
        {a + a, 2, ""},
        {"x" + smile, 4, "x"},
        {"x" + smile, 5, "x" + smile},
        {"x\x80\x80", 2, "x\x80"},  // each stray byte is a character of its own
    };
    for (const auto& c : cases) EXPECT_EQ(rt::utf8Truncate(c.text, c.maxBytes), c.expected) << c.maxBytes;
}

}  // namespace
