#include "runtime/display/BitmapFont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "runtime/base/Error.h"
#include "runtime/base/Text.h"
#include "runtime/data/Bitmap.h"
#include "support/TempDir.h"

namespace rt {
namespace {

// A font of size 10 and line height 12 whose glyphs are 8 x 10 boxes: Latin letters advance
// 10, the space 5, the Japanese characters 10. Optionally with U+FFFD and '?'.
std::string fixtureXml(bool fallback = true, bool question = true, const std::string& kernings = "") {
    std::u32string chars = U"abcdefghijklmnopqrstuvwxyzあいうえおかきくけこ。、「」";
    if (fallback) chars += U'\uFFFD';
    if (question) chars += U'?';
    std::string xml = R"(<font><info face="Fixture" size="10"/><common lineHeight="12" base="10"/>)"
                      R"(<pages><page id="0" file="fixture.png"/></pages><chars>)";
    xml += R"(<char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>)";
    int slot = 0;
    for (char32_t c : chars) {
        xml += "<char id=\"" + std::to_string(static_cast<unsigned>(c)) + "\" x=\"" + std::to_string(slot % 10 * 10) +
               "\" y=\"" + std::to_string(slot / 10 * 10) +
               "\" width=\"8\" height=\"10\" xoffset=\"1\" yoffset=\"1\" xadvance=\"10\"/>";
        ++slot;
    }
    xml += "</chars><kernings>" + kernings + "</kernings></font>";
    return xml;
}

BitmapFont fixture(bool fallback = true, bool question = true, const std::string& kernings = "") {
    return BitmapFont(Texture::fromColor(100, 100, 0xFFFFFFFF), fixtureXml(fallback, question, kernings), "fixture.xml");
}

struct Laid {
    std::string text;                 // the visible characters, lines joined with '|'
    std::vector<double> lineLefts;    // x of each line's first glyph
    std::vector<double> lineTops;     // y of each line's glyphs
    double scale = 0;
};

// Lines are told apart by the glyphs' y.
Laid lay(const BitmapFont& font, const std::string& text, double w, double h, double size = 10,
         const std::string& hAlign = "left", const std::string& vAlign = "top", bool autoScale = false,
         bool wrap = true, bool bold = false, double leading = 0) {
    Laid out;
    const auto glyphs = font.layout(text, w, h, size, hAlign, vAlign, autoScale, wrap, bold, leading);
    double lastY = -1e9;
    for (const auto& g : glyphs) {
        if (g.y != lastY) {
            if (!out.lineTops.empty()) out.text += "|";
            out.lineTops.push_back(g.y);
            out.lineLefts.push_back(g.x);
            lastY = g.y;
        }
        appendUtf8(out.text, g.glyph->id);
        out.scale = g.scale;
    }
    return out;
}

TEST(BitmapFontTest, ReadsMetricsGlyphsAndKernings) {
    const BitmapFont font = fixture(true, true, R"(<kerning first="97" second="98" amount="-2"/>)");
    EXPECT_EQ(font.name(), "Fixture");
    EXPECT_EQ(font.size(), 10);
    EXPECT_EQ(font.lineHeight(), 12);
    EXPECT_EQ(font.baseline(), 10);
    const BitmapChar* a = font.getChar(U'a');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->xAdvance, 10);
    EXPECT_DOUBLE_EQ(a->texture->width(), 8);
    EXPECT_EQ(font.getChar(U' ')->texture, nullptr);
    EXPECT_EQ(font.kerning(U'a', U'b'), -2);
    EXPECT_EQ(font.kerning(U'b', U'a'), 0);
    EXPECT_TRUE(font.hasChar(U'あ'));
    EXPECT_FALSE(font.hasChar(U'ん'));
    EXPECT_EQ(font.charIds().front(), U' ');

    // Kerning moves the second glyph.
    const auto glyphs = font.layout("ab", 100, 20, 10, "left", "top", false, true, false);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_DOUBLE_EQ(glyphs[1].x - glyphs[0].x, 8);
}

TEST(BitmapFontTest, MissingCharactersUseTheFallbackGlyph) {
    EXPECT_EQ(fixture().getCharOrFallback(U'ん')->id, U'\uFFFD');
    EXPECT_EQ(fixture(false).getCharOrFallback(U'ん')->id, U'?');
    EXPECT_EQ(fixture(false, false).getCharOrFallback(U'ん'), nullptr);
    EXPECT_EQ(lay(fixture(), "aんb", 100, 20).text, "a\uFFFDb");
    EXPECT_EQ(lay(fixture(false), "aんb", 100, 20).text, "a?b");
    // With no fallback at all the character is left out, and its neighbours close up.
    const Laid none = lay(fixture(false, false), "aんb", 100, 20);
    EXPECT_EQ(none.text, "ab");
}

TEST(BitmapFontTest, WrapsLines) {
    const BitmapFont font = fixture();
    struct Case {
        const char* text;
        double width;
        const char* lines;
    };
    const Case cases[] = {
        // Japanese breaks between any two characters.
        {"あいうえおかきくけこ", 35, "あいう|えおか|きくけ|こ"},
        {"あいうえお", 50, "あいうえお"},
        // Closing marks never start a line, opening marks never end one.
        {"あいう。えお", 30, "あい|う。え|お"},
        {"あい「うえ」", 30, "あい|「う|え」"},
        // Latin text breaks at spaces, never inside a word when a space allows a break.
        {"abc def ghi", 75, "abcdef|ghi"},
        {"abc def", 30, "abc|def"},
        // A word longer than the line breaks anywhere.
        {"abcdefghij", 35, "abc|def|ghi|j"},
        {"abc defghijkl", 55, "abc|defgh|ijkl"},
        // Line feeds always break; an empty line still takes its place.
        {"あ\nい", 100, "あ|い"},
        {"ab\r\ncd", 100, "ab|cd"},
        // Japanese next to Latin may break at the border between them.
        {"abcあいう", 45, "abcあ|いう"},
    };
    for (const Case& c : cases) {
        const Laid laid = lay(font, c.text, c.width, 100);
        EXPECT_EQ(laid.text, c.lines) << c.text << " in " << c.width;
        for (double left : laid.lineLefts) EXPECT_DOUBLE_EQ(left, 1) << c.text;  // xoffset 1: no leading space
    }
    // Without word wrap only line feeds break.
    EXPECT_EQ(lay(font, "あいうえお\nか", 20, 100, 10, "left", "top", false, false).text, "あいうえお|か");
}

TEST(BitmapFontTest, LineFeedsAndLeadingPlaceLines) {
    const BitmapFont font = fixture();
    const Laid blank = lay(font, "\n\nあ", 100, 100);
    ASSERT_EQ(blank.lineTops.size(), 1u);
    EXPECT_DOUBLE_EQ(blank.lineTops[0], 2 * 12 + 1);

    const Laid led = lay(font, "あ\nい", 100, 100, 10, "left", "top", false, true, false, 3);
    ASSERT_EQ(led.lineTops.size(), 2u);
    EXPECT_DOUBLE_EQ(led.lineTops[1] - led.lineTops[0], 15);
}

TEST(BitmapFontTest, AlignsInTheBox) {
    const BitmapFont font = fixture();
    struct Case {
        const char* hAlign;
        const char* vAlign;
        double x, y;  // of the first glyph: line origin + offset 1
    };
    // "ab" is 20 wide and one line of 12 high, in a box of 100 x 50.
    const Case cases[] = {
        {"left", "top", 1, 1},        {"center", "top", 41, 1},    {"right", "top", 81, 1},
        {"left", "center", 1, 20},    {"center", "center", 41, 20}, {"right", "bottom", 81, 39},
    };
    for (const Case& c : cases) {
        const auto glyphs = font.layout("ab", 100, 50, 10, c.hAlign, c.vAlign, false, true, false);
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_DOUBLE_EQ(glyphs[0].x, c.x) << c.hAlign << " " << c.vAlign;
        EXPECT_DOUBLE_EQ(glyphs[0].y, c.y) << c.hAlign << " " << c.vAlign;
    }
    // Each line is aligned on its own; trailing spaces do not count.
    const Laid lines = lay(font, "ab \nabcd", 100, 50, 10, "right");
    EXPECT_DOUBLE_EQ(lines.lineLefts[0], 81);
    EXPECT_DOUBLE_EQ(lines.lineLefts[1], 61);

    const Rectangle bounds = font.textBounds("ab\nabcd", 100, 50, 10, "center", "center", false, true, false);
    EXPECT_EQ(bounds, (Rectangle{30, 13, 40, 24}));
}

TEST(BitmapFontTest, ScalesWithTheFontSize) {
    const BitmapFont font = fixture();
    const auto glyphs = font.layout("ab", 100, 100, 20, "left", "top", false, true, false);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_DOUBLE_EQ(glyphs[0].scale, 2);
    EXPECT_DOUBLE_EQ(glyphs[0].x, 2);
    EXPECT_DOUBLE_EQ(glyphs[1].x, 22);
    // At size 20 only two Japanese characters fit into 45 points.
    EXPECT_EQ(lay(font, "あいうえ", 45, 100, 20).text, "あい|うえ");
}

TEST(BitmapFontTest, AutoScaleShrinksUntilTheTextFits) {
    const BitmapFont font = fixture();
    // Ten characters in 30 x 12: at size 5 two lines of six fit exactly, at 6 they do not.
    const Laid shrunk = lay(font, "あいうえおかきくけこ", 30, 12, 10, "left", "top", true);
    EXPECT_DOUBLE_EQ(shrunk.scale, 0.5);
    EXPECT_EQ(shrunk.text, "あいうえおか|きくけこ");
    // Text that fits keeps its size.
    EXPECT_DOUBLE_EQ(lay(font, "あい", 30, 12, 10, "left", "top", true).scale, 1);
    // A Latin word too long for the line shrinks rather than breaking.
    const Laid word = lay(font, "abcdef", 30, 100, 10, "left", "top", true);
    EXPECT_EQ(word.text, "abcdef");
    EXPECT_DOUBLE_EQ(word.scale, 0.5);
    // Without wrapping the line shrinks to the width.
    EXPECT_DOUBLE_EQ(lay(font, "あいうえお", 25, 100, 10, "left", "top", true, false).scale, 0.5);
}

TEST(BitmapFontTest, LinesBelowTheBoxAreDroppedButTheFirstStays) {
    const BitmapFont font = fixture();
    EXPECT_EQ(lay(font, "あ\nい\nう", 100, 30).text, "あ|い");
    EXPECT_EQ(lay(font, "あ\nい", 100, 5).text, "あ");
}

TEST(BitmapFontTest, BoldWidensEveryAdvance) {
    const BitmapFont font = fixture();
    const auto plain = font.layout("abc", 100, 20, 16, "left", "top", false, true, false);
    const auto bold = font.layout("abc", 100, 20, 16, "left", "top", false, true, true);
    ASSERT_EQ(bold.size(), 3u);
    EXPECT_DOUBLE_EQ((bold[2].x - bold[0].x) - (plain[2].x - plain[0].x), 2);  // 1/16 of 16 per glyph
}

TEST(BitmapFontTest, BadFontsAreErrorsNamingTheFile) {
    rt::test::TempDir dir;
    std::ofstream(dir.file("font.xml")) << fixtureXml();
    std::ofstream(dir.file("broken.xml")) << "<font><info size=";
    const auto message = [](auto&& f) -> std::string {
        try {
            f();
        } catch (const Error& e) {
            return e.message();
        }
        return "";
    };
    const auto sheet = Texture::fromColor(100, 100, 0xFFFFFFFF);
    EXPECT_NE(message([&] { BitmapFont::fromFiles(dir.file("none.xml")); }).find("none.xml"), std::string::npos);
    // The XML names its sheet fixture.png, which is not there.
    EXPECT_NE(message([&] { BitmapFont::fromFiles(dir.file("font.xml")); }).find("fixture.png"), std::string::npos);
    EXPECT_NE(message([&] { BitmapFont::fromFiles(dir.file("broken.xml")); }).find("broken.xml"), std::string::npos);
    EXPECT_NE(message([&] { BitmapFont(sheet, "<TextureAtlas/>", "atlas.xml"); }).find("atlas.xml"), std::string::npos);
    EXPECT_NE(message([&] { BitmapFont(sheet, "<font><info size=\"0\"/></font>", "zero.xml"); }).find("zero.xml"),
              std::string::npos);
    const std::string outside = message([&] {
        BitmapFont(sheet,
                   R"(<font><info size="10"/><chars><char id="65" x="95" y="0" width="10" height="10"/></chars></font>)",
                   "out.xml");
    });
    EXPECT_NE(outside.find("out.xml"), std::string::npos);
    EXPECT_NE(outside.find("65"), std::string::npos);
}

// A second page of glyphs, read beside the XML and decoded only once one of its glyphs is wanted.
TEST(BitmapFontTest, GlyphsOfASecondPageComeFromItsSheetDecodedWhenFirstWanted) {
    rt::test::TempDir dir;
    Bitmap(16, 16, 0xFFFFFFFF).writePng(dir.file("two.png"));
    Bitmap second(32, 16, 0);
    second.fillRect(20, 2, 8, 10, 0xFF00FF00);
    second.writePng(dir.file("two_1.png"));
    const std::string xml =
        R"(<font><info face="Two" size="10"/><common lineHeight="12" base="10"/><pages>)"
        R"(<page id="1" file="two_1.png"/><page id="0" file="two.png"/></pages><chars>)"
        R"(<char id="97" x="0" y="0" width="8" height="10" xadvance="10"/>)"
        R"(<char id="39675" x="20" y="2" width="8" height="10" xadvance="10" page="1"/></chars></font>)";
    std::ofstream(dir.file("two.xml")) << xml;
    EXPECT_EQ(BitmapFont::pageFiles(xml), (std::vector<std::string>{"two.png", "two_1.png"}));

    const auto font = BitmapFont::fromFiles(dir.file("two.xml"));
    ASSERT_EQ(font->pages().size(), 2u);
    EXPECT_TRUE(font->pages()[0]->base()->holdsPixels());
    EXPECT_FALSE(font->pages()[1]->base()->holdsPixels());
    const BitmapChar* rare = font->getChar(0x9AFB);
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->texture->base(), font->pages()[1]->base());
    EXPECT_EQ(font->getChar(U'a')->texture->base(), font->pages()[0]->base());
    EXPECT_EQ(rare->texture->base()->pixelAt(24, 6), 0xFF00FF00u);
    font->dispose();
    EXPECT_TRUE(rare->texture->isDisposed());

    // A char on a page the font lacks, and page lists with a gap or without a file, are malformed.
    const auto sheet = Texture::fromColor(16, 16, 0xFFFFFFFF);
    EXPECT_THROW(BitmapFont(sheet, xml, "one.xml"), Error);
    EXPECT_THROW(BitmapFont::pageFiles(R"(<font><pages><page id="1" file="a.png"/></pages></font>)"), Error);
    EXPECT_THROW(BitmapFont::pageFiles(R"(<font><pages><page id="0"/></pages></font>)"), Error);
    EXPECT_THROW(BitmapFont::pageFiles(R"(<font><pages/></font>)"), Error);
}

TEST(BitmapFontTest, DisposeReleasesEveryGlyph) {
    BitmapFont font = fixture();
    const TexturePtr a = font.getChar(U'a')->texture;
    font.dispose();
    EXPECT_TRUE(a->isDisposed());
}

}  // namespace
}  // namespace rt
