#include "runtime/native/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/base/Text.h"
#include "runtime/native/SystemFont.h"

namespace {

using rt::native::SystemFont;
using rt::native::TextLayout;

struct LayoutFixture : ::testing::Test {
    std::shared_ptr<SystemFont> font;
    void SetUp() override {
        font = SystemFont::open(SystemFont::defaultPaths());
        if (!font) GTEST_SKIP() << "no system CJK font";
    }
    // Lines as text, joined by '|'.
    std::string lines(const std::string& text, int wrap, const std::string& align = "left", int box = 0) {
        auto cps = rt::utf8ToCodePoints(text);
        layout.layout(*font, cps, 20, false, wrap, align, box ? box : wrap);
        std::string out;
        for (const auto& l : layout.lines()) {
            if (!out.empty()) out += '|';
            out += rt::codePointsToUtf8(std::vector<char32_t>(cps.begin() + long(l.start), cps.begin() + long(l.end)));
        }
        return out;
    }
    TextLayout layout;
};

using TextLayoutTest = LayoutFixture;

TEST_F(TextLayoutTest, BreaksLines) {
    // IPA Gothic's kana are a full em wide: five to a 100-pixel line at 20 pixels.
    EXPECT_EQ(lines("あいうえおかきくけこさ", 100), "あいうえお|かきくけこ|さ");
    EXPECT_EQ(lines("one two three", 60), "one |two |three");
    EXPECT_EQ(lines("a\n\nb\n", 0), "a||b|");
    EXPECT_EQ(lines("", 100), "");
    EXPECT_EQ(layout.lines().size(), 1u);
    // A word longer than the line breaks inside it; spaces may hang past the edge.
    EXPECT_EQ(lines("abcdefghijklmnop", 60).find('|') != std::string::npos, true);
    EXPECT_EQ(lines("ab          cd", 60), "ab          |cd");
    EXPECT_EQ(lines("あいうえおかきくけこ", 0), "あいうえおかきくけこ");
}

TEST_F(TextLayoutTest, AlignsAndPlacesTheCaret) {
    lines("あい", 0, "center", 100);
    EXPECT_EQ(layout.lines()[0].width, 40);
    EXPECT_EQ(layout.lines()[0].x, 30);
    EXPECT_EQ(layout.xOf(1), 50);
    lines("あい", 0, "right", 100);
    EXPECT_EQ(layout.lines()[0].x, 60);
    lines("あい", 0, "end", 30);
    EXPECT_EQ(layout.lines()[0].x, 0);  // wider than the box: from the left edge

    lines("あいうえおかき", 100);
    // At a soft break the caret goes to the start of the next line.
    EXPECT_EQ(layout.lineOf(5), 1u);
    EXPECT_EQ(layout.xOf(5), 0);
    EXPECT_EQ(layout.lineOf(4), 0u);
    lines("ab\ncd", 0);
    EXPECT_EQ(layout.lineOf(2), 0u);
    EXPECT_EQ(layout.lineOf(3), 1u);
}

TEST_F(TextLayoutTest, HitTestingFindsTheNearestBoundary) {
    lines("あいう\nえお", 0);
    int h = layout.lineHeight();
    EXPECT_EQ(layout.hitTest(-5, -5), 0u);
    EXPECT_EQ(layout.hitTest(9, 1), 0u);
    EXPECT_EQ(layout.hitTest(11, 1), 1u);
    EXPECT_EQ(layout.hitTest(500, 1), 3u);
    EXPECT_EQ(layout.hitTest(25, h + 1), 5u);
    EXPECT_EQ(layout.hitTest(500, h * 9), 6u);
}

}  // namespace
