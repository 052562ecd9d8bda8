#include "GameFonts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Catalogue.h"
#include "JisX0208.h"
#include "LiteralScanner.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/BitmapFont.h"
#include "support/TempDir.h"

namespace {

std::string hexOf(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

rt::BitmapFontPtr builtFont(const std::string& file) {
    return rt::BitmapFont::fromFiles(std::string(PURRLOFT_BUILD_ASSET_DIR) + "/fonts/" + file + ".xml");
}

// Texts reach the fonts from the sources' literals; every font holds every character of them,
// so no text can be drawn with a character its font lacks, whichever font it names.
TEST(GameFontsTest, EveryFontHasEveryCharacterOfEverySourceLiteral) {
    const std::set<char32_t> used = assetgen::LiteralScanner::scanTree(std::string(PURRLOFT_TEST_SOURCE_DIR) + "/src");
    ASSERT_GT(used.size(), 100u);
    ASSERT_EQ(assetgen::Catalogue::fonts().size(), 5u);
    for (const auto& entry : assetgen::Catalogue::fonts()) {
        SCOPED_TRACE(entry.file);
        const auto font = builtFont(entry.file);
        EXPECT_EQ(font->name(), entry.file);
        std::string missing;
        for (char32_t c : used)
            if (!font->hasChar(c)) missing += " " + hexOf(c);
        EXPECT_TRUE(missing.empty()) << "missing:" << missing;
        for (char32_t c : std::u32string(U"Az09 あんゃっゔアンャッーヴヺ〜・「」、。！？ＡＺ０９ｱﾝ\uFFFD"))
            EXPECT_TRUE(font->hasChar(c)) << hexOf(c);
    }
}

TEST(GameFontsTest, TheStandardFontHoldsTheWholeJisSetForServerTexts) {
    const std::vector<char32_t> jis = assetgen::JisX0208::characters();
    ASSERT_GT(jis.size(), 6800u) << "both kanji levels and the non-kanji rows";
    const auto font = builtFont("bf_standard_font");
    int missing = 0;
    for (char32_t c : jis) missing += font->hasChar(c) ? 0 : 1;
    EXPECT_EQ(missing, 0);
    EXPECT_FALSE(builtFont("bf_slump")->hasChar(U'鬮')) << "only the standard font carries the rare kanji";
    // The program's own texts draw from the first page only: the second, the kanji they do not
    // use, is decoded only for texts from the servers or names a player types.
    ASSERT_EQ(font->pages().size(), 2u);
    const std::set<char32_t> used = assetgen::LiteralScanner::scanTree(std::string(PURRLOFT_TEST_SOURCE_DIR) + "/src");
    int onSecond = 0, second = 0;
    for (char32_t c : font->charIds()) {
        const rt::BitmapChar* glyph = font->getChar(c);
        if (!glyph->texture || glyph->texture->base() != font->pages()[1]->base()) continue;
        ++second;
        onSecond += used.count(c) ? 1 : 0;
    }
    EXPECT_EQ(onSecond, 0);
    EXPECT_GT(second, 5000);
}

// Yellow headline and amount texts stand over pink and orange pictures: their fonts carry a dark
// outline that tinting leaves dark; the others are plain white glyphs for any colour.
TEST(GameFontsTest, OnlyTheHeadlineAndAmountFontsCarryADarkOutline) {
    const struct {
        const char* file;
        bool outlined;
    } cases[] = {{"bf_slump", true}, {"bf_level_font", true}, {"bf_standard_font", false}, {"bf_ui_font", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const rt::Bitmap sheet =
            rt::Bitmap::readFile(std::string(PURRLOFT_BUILD_ASSET_DIR) + "/fonts/" + c.file + ".png");
        int white = 0, dark = 0;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x) {
                const uint32_t p = sheet.getPixel(x, y);
                if ((p >> 24) != 0xFF) continue;
                const uint32_t red = (p >> 16) & 0xFF;
                white += red == 0xFF ? 1 : 0;
                dark += red < 0x60 ? 1 : 0;
            }
        EXPECT_GT(white, 1000);
        if (c.outlined)
            EXPECT_GT(dark, white / 4);
        else
            EXPECT_EQ(dark, 0);
    }
}

TEST(GameFontsTest, RegeneratesAFontOnlyWhenItsCharactersChange) {
    namespace fs = std::filesystem;
    rt::test::TempDir dir;
    assetgen::Context ctx;
    ctx.outDir = dir.path();
    ctx.literalChars = {U'猫'};
    assetgen::GameFonts::generate(ctx);
    const fs::path xml = dir.file("fonts/bf_slump.xml");
    ASSERT_TRUE(fs::exists(xml));
    EXPECT_TRUE(rt::BitmapFont::fromFiles(xml.string())->hasChar(U'猫'));
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(xml, old);
    assetgen::GameFonts::generate(ctx);
    EXPECT_EQ(fs::last_write_time(xml), old);
    ctx.literalChars.insert(U'犬');
    assetgen::GameFonts::generate(ctx);
    EXPECT_NE(fs::last_write_time(xml), old);
    EXPECT_TRUE(rt::BitmapFont::fromFiles(xml.string())->hasChar(U'犬'));
}

}  // namespace
