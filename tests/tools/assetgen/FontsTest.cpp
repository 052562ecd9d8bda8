/*
 * Checks the default bitmap font from two sides. The first two tests only read the font already in
 * the build's asset directory, so the assets have to be built before they run, and compare it with
 * the characters that the sources' literals use. The other two run generateFonts into a temporary
 * directory, steering it through a Context, and judge it by file times, by the characters of the
 * font it wrote and by the error it throws.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Generators.h"
#include "LiteralScanner.h"
#include "runtime/display/BitmapFont.h"
#include "runtime/display/DefaultFontFiles.h"
#include "support/TempDir.h"

namespace {

std::string hexOf(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

rt::BitmapFontPtr buildFont() {
    return rt::BitmapFont::fromFiles(std::string(PURRLOFT_BUILD_ASSET_DIR) + "/" + rt::DefaultFontFiles::XML);
}

}  // namespace

TEST(FontsTest, TheDefaultFontHasEveryCharacterOfEverySourceLiteral) {
    const auto font = buildFont();
    const std::set<char32_t> used =
        assetgen::LiteralScanner::scanTree(std::string(PURRLOFT_TEST_SOURCE_DIR) + "/src");
    ASSERT_FALSE(used.empty());
    // Gaps are gathered before the check, so one failing run names all the missing characters.
    std::string missing;
    for (char32_t c : used)
        if (!font->hasChar(c)) missing += " " + hexOf(c);
    EXPECT_TRUE(missing.empty()) << "not in the default font:" << missing;
}

TEST(FontsTest, TheDefaultFontCoversKanaAsciiFullWidthFormsAndTheFallback) {
    const auto font = buildFont();
    EXPECT_EQ(font->name(), rt::DefaultFontFiles::FACE);
    EXPECT_EQ(font->size(), rt::DefaultFontFiles::SIZE);
    EXPECT_GE(font->lineHeight(), font->size());
    for (char32_t c : std::u32string(U"Az09 ~あんゃっアンャッーヴ・「」、。！？ＡＺ０９ｱﾝ\uFFFD"))
        EXPECT_TRUE(font->hasChar(c)) << hexOf(c);
    // Glyphs are white shapes whose colour comes from the text field.
    const auto* a = font->getChar(U'あ');
    ASSERT_TRUE(a && a->texture);
    EXPECT_GT(a->xAdvance, 20);
    // A space has an entry but no texture, so a user of getChar has to test the texture before
    // drawing.
    EXPECT_EQ(font->getChar(U' ')->texture, nullptr);
    bool inked = false;
    // The region is the glyph's rectangle inside a larger sheet, so its origin is added to x and y
    // before reading the base texture. One opaque white pixel is enough, and both loops stop at
    // it.
    const auto& r = a->texture->region();
    for (int y = 0; y < r.height && !inked; ++y)
        for (int x = 0; x < r.width && !inked; ++x)
            inked = a->texture->base()->pixelAt(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y) == 0xFFFFFFFFu;
    EXPECT_TRUE(inked);
}

TEST(FontsTest, RegeneratesOnlyWhenTheCharactersChange) {
    namespace fs = std::filesystem;
    rt::test::TempDir dir;
    assetgen::Context ctx;
    ctx.outDir = dir.path();
    ctx.literalChars = {U'猫'};
    assetgen::generateFonts(ctx);
    const fs::path xml = dir.file(rt::DefaultFontFiles::XML);
    const fs::path sheet = dir.file(rt::DefaultFontFiles::SHEET);
    ASSERT_TRUE(fs::exists(xml));
    EXPECT_TRUE(rt::BitmapFont::fromFiles(xml.string())->hasChar(U'猫'));

    // An hour in the past is far enough from now that a rewrite shows even where file times are
    // coarse.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(xml, old);
    fs::last_write_time(sheet, old);
    assetgen::generateFonts(ctx);
    EXPECT_EQ(fs::last_write_time(xml), old);
    EXPECT_EQ(fs::last_write_time(sheet), old);

    // The set now holds both characters, so the rewritten font must have the new one and keep the
    // old one.
    ctx.literalChars.insert(U'犬');
    assetgen::generateFonts(ctx);
    EXPECT_NE(fs::last_write_time(xml), old);
    const auto font = rt::BitmapFont::fromFiles(xml.string());
    EXPECT_TRUE(font->hasChar(U'犬'));
    EXPECT_TRUE(font->hasChar(U'猫'));

    // A lost output is written again even though the stamp matches.
    fs::remove(sheet);
    assetgen::generateFonts(ctx);
    EXPECT_TRUE(fs::exists(sheet));
}

TEST(FontsTest, AMissingFontFileIsAClearError) {
    rt::test::TempDir dir;
    assetgen::Context ctx;
    ctx.outDir = dir.path();
    ctx.fontFile = dir.file("nothing.ttf");
    try {
        assetgen::generateFonts(ctx);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message has to name the file that could not be found.
        EXPECT_NE(std::string(e.what()).find("nothing.ttf"), std::string::npos);
    }
}
