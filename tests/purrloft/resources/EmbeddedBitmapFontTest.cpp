/*
 * Exercises the embedded bitmap fonts through their static load, name, font and destory calls, and
 * checks that TextField's registry follows each step. Loaded fonts are static state shared by the
 * whole test program, so the fixture unloads the five of them after each test. The later tests
 * look at glyph coverage and at a rarely used glyph page that holds no pixels until something is
 * drawn from it.
 */
#include "purrloft/resources/EmbeddedBitmapFont.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "purrloft/resources/BF_keiyakusho_font.h"
#include "purrloft/resources/BF_level_font.h"
#include "purrloft/resources/BF_slump.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/BF_ui_font.h"
#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/TextField.h"
#include "support/HeadlessApp.h"

namespace purrloft {
namespace {

class EmbeddedBitmapFontTest : public ::testing::Test {
protected:
    // Runs before h is destroyed, so the fonts are released while the app still exists. A test
    // need not have loaded all five, which relies on destory accepting a font that is not loaded.
    void TearDown() override {
        BF_slump::destory();
        BF_standard_font::destory();
        BF_level_font::destory();
        BF_ui_font::destory();
        BF_keiyakusho_font::destory();
        rt::TextField::resetFonts();
    }
    rt::test::HeadlessApp h;
};

// Reaching the line after name() means nothing was thrown, so that line records the failure. An
// exception of another type is not caught here and fails the test by itself.
void expectNotLoaded(const std::function<std::string()>& name) {
    try {
        name();
        ADD_FAILURE() << "named";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "フォントが読み込まれていません");
    }
}

// Each accessor is tied to its generated files by the catalogue.
#define PURRLOFT_FONT_FILE_CHECK(accessor, file) \
    static_assert(std::string_view(BitmapFontFile<accessor>::value) == #file);
// Expands to one compile-time check per catalogue entry. The string_view makes the comparison one
// of text rather than of pointers, so a mismatch stops the build.
PURRLOFT_BITMAP_FONTS(PURRLOFT_FONT_FILE_CHECK)

TEST_F(EmbeddedBitmapFontTest, NameBeforeLoadThrowsAndLoadRegistersTheFaceOnce) {
    expectNotLoaded([] { return BF_standard_font::name(); });
    EXPECT_EQ(BF_standard_font::font(), nullptr);
    BF_standard_font::load();
    const std::string name = BF_standard_font::name();
    const rt::BitmapFontPtr font = BF_standard_font::font();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(rt::TextField::getBitmapFont(name), font);
    BF_standard_font::load();
    EXPECT_EQ(BF_standard_font::font(), font) << "a second load does nothing";
    EXPECT_EQ(font->sheet()->scale(), 1);
    // The field is given only the name, so finding the same font object proves that the lookup
    // goes through the registry.
    rt::TextField field(100, 20, "こんにちは", name, 14);
    EXPECT_EQ(field.font(), font.get());
}

TEST_F(EmbeddedBitmapFontTest, DestoryUnregistersDisposesAndLoadBringsTheFontBack) {
    BF_level_font::load();
    const std::string name = BF_level_font::name();
    // Keeps the font object reachable after destory, so that its sheet can still be inspected
    // below.
    const rt::BitmapFontPtr first = BF_level_font::font();
    BF_level_font::destory();
    EXPECT_EQ(BF_level_font::font(), nullptr);
    EXPECT_EQ(rt::TextField::getBitmapFont(name), nullptr);
    EXPECT_TRUE(first->sheet()->isDisposed());
    expectNotLoaded([] { return BF_level_font::name(); });
    // A second destory in a row must be harmless and must not prevent the load that follows.
    BF_level_font::destory();
    BF_level_font::load();
    EXPECT_EQ(BF_level_font::name(), name);
    // Since first still holds the old font, the new one cannot reuse its address, and differing
    // pointers really mean a new object.
    EXPECT_NE(BF_level_font::font(), first);
    EXPECT_EQ(rt::TextField::getBitmapFont(name), BF_level_font::font());
}

TEST_F(EmbeddedBitmapFontTest, TheFiveFontsHaveTheirOwnFacesAndAFallbackGlyph) {
    BF_slump::load();
    BF_standard_font::load();
    BF_level_font::load();
    BF_ui_font::load();
    BF_keiyakusho_font::load();
    // A set drops duplicates, so a size of five proves that no two fonts share a name; a shared
    // name would make them collide in the registry.
    const std::set<std::string> names{BF_slump::name(), BF_standard_font::name(), BF_level_font::name(),
                                      BF_ui_font::name(), BF_keiyakusho_font::name()};
    EXPECT_EQ(names.size(), 5u);
    for (const auto* font : {BF_slump::font().get(), BF_standard_font::font().get(), BF_level_font::font().get(),
                             BF_ui_font::font().get(), BF_keiyakusho_font::font().get()}) {
        SCOPED_TRACE(font->name());
        EXPECT_TRUE(font->hasChar(U'\uFFFD'));
        // This also requires that no font has a glyph of its own for U+1F600, otherwise the two
        // glyphs would differ.
        EXPECT_EQ(font->getCharOrFallback(U'\U0001F600'), font->getChar(U'\uFFFD'));
        for (char32_t c : std::u32string(U"0123456789Gあアー万億兆"))
            EXPECT_TRUE(font->hasChar(c)) << static_cast<unsigned>(c);
    }
    // Texts from the servers: the standard font holds the JIS X 0208 kanji, both levels.
    for (char32_t c : std::u32string(U"亜腕弌熙鬮")) EXPECT_TRUE(BF_standard_font::font()->hasChar(c));
}

// The kanji no text of the program uses lie on the standard font's second page, which is read
// only when one of them is drawn: a text in them still shows.
TEST_F(EmbeddedBitmapFontTest, TheStandardFontsRareKanjiAreDecodedOnlyWhenDrawn) {
    BF_standard_font::load();
    const rt::BitmapFontPtr font = BF_standard_font::font();
    // Stops the test here if the second page is absent, because pages()[1] is indexed next.
    ASSERT_EQ(font->pages().size(), 2u);
    const auto& rare = font->pages()[1]->base();
    // Has to come before the frame is rendered, as drawing a rare kanji is what makes the page
    // decode.
    EXPECT_FALSE(rare->holdsPixels());
    ASSERT_EQ(font->getChar(0x9B2E)->texture->base(), rare);  // 鬮
    EXPECT_EQ(font->getChar(U'あ')->texture->base(), font->pages()[0]->base());

    // Black text on a white stage lets one colour channel tell glyph pixels from background.
    h.stage().setColor(0xFFFFFF);
    auto field = std::make_shared<rt::TextField>(200, 60, "\u9B2E\u9B2E", BF_standard_font::name(), 40, 0x000000);
    h.stage().addChild(field);
    const rt::Bitmap shot = h.frame();
    int dark = 0;
    // Looks at the lowest byte of each pixel: black gives 0x00 and counts, white gives 0xFF and
    // does not. Two glyphs at size 40 take about 80 pixels, so the left 100 columns are enough.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) dark += (shot.getPixel(x, y) & 0xFF) < 0x80 ? 1 : 0;
    EXPECT_GT(dark, 100) << "the rare kanji were drawn";
}

}  // namespace
}  // namespace purrloft
