/*
 * Feeds small pieces of C++ source to the scanner and compares the decoded text of the string
 * literals it finds. The cases go from well-formed literals, through text that only looks like
 * one, to input that breaks off, and end with a scan of a directory tree that reduces the literals
 * to a set of characters.
 */
#include "LiteralScanner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <filesystem>

#include "support/TempDir.h"

using assetgen::LiteralScanner;

namespace {

std::vector<std::u32string> scan(const std::string& source) { return LiteralScanner::literals(source); }

}  // namespace

TEST(LiteralScannerTest, DecodesEveryKindOfLiteral) {
    struct Case {
        const char* source;
        std::vector<std::u32string> expected;
    };
    // Octal \101 is 64 + 1 = 65, the letter A. The zero after it is appended separately, because a
    // string built from a plain U"A\0" would stop at the zero.
    const Case cases[] = {
        {R"(f("abc");)", {U"abc"}},
        {"f(\"閉じる\");", {U"閉じる"}},
        {R"(f(u8"あ", u"い", U"う", L"え");)", {U"あ", U"い", U"う", U"え"}},
        {R"(f("a\n\t\"\\b");)", {U"a\n\t\"\\b"}},
        {R"(f("\u3042\U0001F600");)", {U"\u3042\U0001F600"}},
        {R"(f("\xE3\x81\x82");)", {U"あ"}},  // UTF-8 spelled in hex escapes
        {R"(f(u"\x3042");)", {U"\u3042"}},   // a wide literal's hex escape is a code point
        {R"(f("\101\0");)", {std::u32string(U"A") + char32_t(0)}},
        {"f(R\"(raw \\n \"quoted\")\");", {U"raw \\n \"quoted\""}},
        {"f(R\"x(a )\" b)x\");", {U"a )\" b"}},
        {"f(u8R\"(ゆ)\");", {U"ゆ"}},
        {"f(\"a\" \"b\");", {U"a", U"b"}},
        {"f(\"x\"sv);", {U"x"}},
        {R"(extern"C" f();)", {U"C"}},
    };
    for (const Case& c : cases) EXPECT_EQ(scan(c.source), c.expected) << c.source;
}

TEST(LiteralScannerTest, SkipsCommentsCharactersAndDigitSeparators) {
    const char* source = R"(
        // "in a line comment"
        /* "in a block comment" */
        char q = '"';
        char32_t w = U'"';
        char e = '\'';
        int n = 1'000'000;
        double d = 1.5e+3;
        auto s = "kept";
    )";
    // Taking the quote inside '"' for the start of a string would pair the later quotes wrongly
    // and lose this one result.
    EXPECT_EQ(scan(source), std::vector<std::u32string>{U"kept"});
}

TEST(LiteralScannerTest, MalformedInputEndsWithoutOverrunning) {
    // A line end closes an ordinary literal, while an unclosed raw literal runs to the end of the
    // input.
    EXPECT_EQ(scan("f(\"unterminated\nnext"), std::vector<std::u32string>{U"unterminated"});
    EXPECT_EQ(scan("R\"(never closed"), std::vector<std::u32string>{U"never closed"});
    EXPECT_EQ(scan("\"ends in a backslash\\"), std::vector<std::u32string>{U"ends in a backslash"});
    EXPECT_EQ(scan("/* open comment \"x\""), std::vector<std::u32string>{});
    // Each undecodable byte gives one replacement character: one for FF and two for the cut-off E3
    // 81.
    EXPECT_EQ(LiteralScanner::decodeUtf8("a\xFF\xE3\x81"), U"a\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(LiteralScanner::decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong
}

TEST(LiteralScannerTest, ScanTreeCollectsCharactersOfSourcesAndHeadersOnly) {
    rt::test::TempDir dir;
    std::filesystem::create_directories(dir.file("a/b"));
    std::ofstream(dir.file("a/one.cpp")) << "auto s = \"あい\\n\";";
    // The quoted text after the slashes is in a comment, so it must not reach the set.
    std::ofstream(dir.file("a/b/two.h")) << "auto t = u8\"う\"; // \"え\"";
    std::ofstream(dir.file("a/notes.txt")) << "\"お\"";
    const std::set<char32_t> chars = LiteralScanner::scanTree(dir.path());
    EXPECT_EQ(chars, (std::set<char32_t>{U'あ', U'い', U'う'}));  // no line feed, nothing from .txt
    EXPECT_THROW(LiteralScanner::scanTree(dir.file("missing")), std::runtime_error);
}
