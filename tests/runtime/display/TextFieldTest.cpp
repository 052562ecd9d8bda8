/*
 * Checks font lookup, layout and drawing of text fields. Fonts built on a fixed glyph grid give
 * sizes that can be worked out by hand, and a recording backend captures the runs of a render, so
 * most tests need neither app nor stage. The font registry is static state shared by all fields,
 * which the fixture resets around each test. The last test goes through a headless app instead and
 * looks at the pixels of a finished frame.
 */
#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

#include <set>

#include "runtime/display/DefaultFontFiles.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "support/HeadlessApp.h"

namespace rt {
namespace {

// Keeps a copy of each run, so that the runs can be examined after the painter is gone.
struct RecordingBackend : RenderBackend {
    std::vector<DrawRun> runs;
    void drawRun(const DrawRun& run) override { runs.push_back(run); }
};

// A font of size 10 and line height 12; every glyph an 8 x 10 box advancing 10.
BitmapFontPtr fixtureFont(const std::string& face = "Fixture") {
    std::string xml = "<font><info face=\"" + face + "\" size=\"10\"/><common lineHeight=\"12\" base=\"10\"/><chars>";
    int slot = 0;
    for (char32_t c : std::u32string(U"abcdefghあいうえおかきくけこ\uFFFD")) {
        // Slots fill the 100 x 100 sheet in rows of ten cells: slot 12 lies at x = 12 % 10 * 10 =
        // 20 and y = 12 / 10 * 10 = 10.
        xml += "<char id=\"" + std::to_string(static_cast<unsigned>(c)) + "\" x=\"" + std::to_string(slot % 10 * 10) +
               "\" y=\"" + std::to_string(slot / 10 * 10) +
               "\" width=\"8\" height=\"10\" xoffset=\"1\" yoffset=\"1\" xadvance=\"10\"/>";
        ++slot;
    }
    xml += "</chars></font>";
    return std::make_shared<BitmapFont>(Texture::fromColor(100, 100, 0xFFFFFFFF), xml, face + ".xml");
}

// What one render of the field hands the backend.
std::vector<DrawRun> draw(TextField& field, double parentAlpha = 1) {
    RecordingBackend backend;
    Painter painter(&backend);
    field.render(painter, parentAlpha);
    // Runs still pending in the painter reach the backend here, so this must come before they are
    // read.
    painter.flush();
    return backend.runs;
}

class TextFieldTest : public ::testing::Test {
protected:
    // Registered fonts outlive a field, and the first one registered serves as the fallback, so a
    // font left behind would change what later tests look up.
    void SetUp() override { TextField::resetFonts(); }
    void TearDown() override { TextField::resetFonts(); }
};

TEST_F(TextFieldTest, DefaultsAndSetters) {
    TextField field(120, 40, "あ");
    EXPECT_EQ(field.hAlign(), "center");
    EXPECT_EQ(field.vAlign(), "center");
    EXPECT_TRUE(field.wordWrap());
    EXPECT_FALSE(field.autoScale());
    EXPECT_FALSE(field.bold());
    EXPECT_FALSE(field.border());
    EXPECT_EQ(field.fontName(), TextField::DEFAULT_FONT);
    EXPECT_EQ(field.fontSize(), 12);
    EXPECT_EQ(field.color(), 0x000000u);
    EXPECT_EQ(field.boxWidth(), 120);
    EXPECT_EQ(field.boxHeight(), 40);
    EXPECT_STREQ(field.className(), "TextField");

    // Only the low 24 bits are kept: the top byte 0x12 is dropped.
    field.setColor(0x12345678);
    EXPECT_EQ(field.color(), 0x345678u);
    double v = 0;
    // Access by name reaches the same state as the typed setters, and the result tells whether the
    // name was accepted.
    ASSERT_TRUE(field.setProperty("color", 0xFF8800));
    ASSERT_TRUE(field.getProperty("color", v));
    EXPECT_EQ(v, 0xFF8800);
    ASSERT_TRUE(field.setProperty("fontSize", 20));
    EXPECT_EQ(field.fontSize(), 20);
    ASSERT_TRUE(field.setProperty("x", 7));
    EXPECT_EQ(field.x(), 7);
    EXPECT_FALSE(field.getProperty("nonsense", v));
}

TEST_F(TextFieldTest, TheBoxIsWhatIsHitAndMeasured) {
    auto field = std::make_shared<TextField>(100, 30, "");
    // The text is empty, so the box alone decides. Its right edge is exclusive: with a width of
    // 100, x = 99 hits and x = 100 does not.
    EXPECT_EQ(field->hitTest({99, 29}), field.get());
    EXPECT_EQ(field->hitTest({100, 10}), nullptr);
    EXPECT_EQ(field->hitTest({-1, 10}), nullptr);
    field->setTouchable(false);
    EXPECT_EQ(field->hitTest({50, 10}), nullptr);
    field->setTouchable(true);
    field->setVisible(false);
    EXPECT_EQ(field->hitTest({50, 10}), nullptr);

    field->setScale(2);
    field->setPosition(5, 6);
    // The scale applies to the box but not to the position: 100 x 30 at scale 2 measures 200 x 60,
    // with its corner at (5, 6).
    EXPECT_EQ(field->bounds(), (Rectangle{5, 6, 200, 60}));
    field->setWidth(100);  // in the parent's space: the box halves, the scale stays
    EXPECT_EQ(field->boxWidth(), 50);
    EXPECT_EQ(field->scaleX(), 2);
    EXPECT_DOUBLE_EQ(field->width(), 100);
}

TEST_F(TextFieldTest, UnregisteredNamesUseTheDefaultFont) {
    const auto first = fixtureFont("First"), second = fixtureFont("Second");
    TextField::registerBitmapFont(first);
    TextField::registerBitmapFont(second);
    EXPECT_EQ(TextField::getBitmapFont("First"), first);
    EXPECT_EQ(TextField::getBitmapFont("Nobody"), nullptr);

    TextField named(100, 20, "a", "Second");
    TextField unknown(100, 20, "a", "Nobody");
    EXPECT_EQ(named.font(), second.get());
    EXPECT_EQ(unknown.font(), first.get());  // the one registered first
    // Changing the default also reaches a field that was made earlier.
    TextField::setDefaultFont("Second");
    EXPECT_EQ(unknown.font(), second.get());

    TextField::registerBitmapFont(first, "Alias");
    TextField aliased(100, 20, "a", "Alias");
    EXPECT_EQ(aliased.font(), first.get());

    // A drawn field follows the registry: unregistering its font moves it to the default.
    auto runs = draw(named);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].texture, second->sheet()->base());
    // Without a second argument the font's sheet is disposed too. Second is also the default name
    // by now, so the field falls back to First.
    TextField::unregisterBitmapFont("Second");
    EXPECT_TRUE(second->sheet()->isDisposed());
    runs = draw(named);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].texture, first->sheet()->base());

    // Passing false keeps the sheet, which matters here because the same font is still registered
    // as First.
    TextField::unregisterBitmapFont("Alias", false);
    EXPECT_FALSE(first->sheet()->isDisposed());
}

TEST_F(TextFieldTest, GlyphsAreOneTintedRunOfTheSheet) {
    const auto font = fixtureFont();
    TextField::registerBitmapFont(font);
    TextField field(100, 20, "あいう", "Fixture", 10, 0x3366CC);
    // Under the default centring, 30 points of text in a box of 100 would start at 35 instead of
    // 0.
    field.setHAlign("left");
    field.setVAlign("top");
    field.setAlpha(0.5);
    const auto runs = draw(field, 0.8);
    // The alphas multiply, 0.5 * 0.8 = 0.4. A glyph is two triangles of three vertices, so three
    // glyphs make 18.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].texture, font->sheet()->base());
    ASSERT_EQ(runs[0].vertices.size(), 3u * 6);
    std::set<float> lefts;
    for (const Vertex& v : runs[0].vertices) {
        EXPECT_FLOAT_EQ(v.alpha, 0.4f);
        lefts.insert(v.x);
    }
    // Glyph boxes: 8 wide at 1, 11, 21.
    EXPECT_EQ(lefts, (std::set<float>{1, 9, 11, 19, 21, 29}));

    // Bold draws each glyph twice; the border adds four plain edges.
    field.setBold(true);
    field.setBorder(true);
    const auto bold = draw(field);
    // The border has no texture, so it cannot share a run with the glyphs and follows them. The
    // counts are 3 * 2 * 6 = 36 vertices for the glyphs and 4 * 6 = 24 for the edges.
    ASSERT_EQ(bold.size(), 2u);
    EXPECT_EQ(bold[0].vertices.size(), 6u * 6);
    EXPECT_EQ(bold[1].texture, nullptr);
    EXPECT_EQ(bold[1].vertices.size(), 4u * 6);
}

TEST_F(TextFieldTest, AJapaneseLineWrapsInANarrowBox) {
    TextField::registerBitmapFont(fixtureFont());
    TextField field(35, 100, "あいうえおかきくけこ", "Fixture", 10);
    field.setVAlign("top");
    // Each glyph advances 10, so three fit in 35 and the ten glyphs break as 3, 3, 3 and 1. The
    // height is 4 * 12 = 48 and the widest lines start at (35 - 30) / 2 = 2.5.
    EXPECT_EQ(field.textBounds(), (Rectangle{2.5, 0, 30, 48}));  // four centred lines of up to three
    field.setWordWrap(false);
    EXPECT_EQ(field.textBounds().height, 12);
    field.setWordWrap(true);
    field.setAutoScale(true);
    // Size 8 would still be too tall: four glyphs a line give three lines of 9.6, or 28.8 in a box
    // of 24. At size 7 five advances of 7 exactly fill the width of 35, and two lines take 16.8.
    field.setHeight(24);
    // Shrunk to size 7: two lines of five.
    EXPECT_NEAR(field.textBounds().height, 2 * 12 * 0.7, 1e-9);
    EXPECT_NEAR(field.textBounds().width, 5 * 10 * 0.7, 1e-9);
}

TEST_F(TextFieldTest, WithNothingRegisteredTheGeneratedFontIsUsed) {
    TextField field(100, 20, "テスト");
    ASSERT_NE(field.font(), nullptr);
    EXPECT_EQ(field.font()->name(), DefaultFontFiles::FACE);
    EXPECT_FALSE(draw(field).empty());

    // Once a font is registered it takes over.
    const auto fixture = fixtureFont();
    TextField::registerBitmapFont(fixture);
    EXPECT_EQ(field.font(), fixture.get());
}

TEST_F(TextFieldTest, WithoutAnyFontNothingIsDrawnAndNothingThrows) {
    AppOptions options;
    // An assets folder that does not exist leaves the field without even a default font, so font()
    // is null.
    options.assetsDir = "/nonexistent/assets";
    test::HeadlessApp h(options);
    auto field = std::make_shared<TextField>(100, 20, "テスト");
    EXPECT_EQ(field->font(), nullptr);
    EXPECT_TRUE(draw(*field).empty());
    field->setBorder(true);
    EXPECT_EQ(draw(*field).size(), 1u);  // the border still shows
    h.stage().addChild(field);
    EXPECT_NO_THROW(h.frame());
    EXPECT_EQ(field->textBounds(), Rectangle{});
}

TEST_F(TextFieldTest, DrawsJapaneseOnTheStage) {
    test::HeadlessApp h;
    auto bg = std::make_shared<Quad>(320, 480, 0xFFFFFF);
    auto field = std::make_shared<TextField>(200, 40, "こんにちは、せかい！", TextField::DEFAULT_FONT, 20, 0x000000);
    field->setPosition(60, 100);
    h.stage().addChild(bg);
    h.stage().addChild(field);
    const Bitmap shot = h.frame();  // the stage unscaled: a point is a pixel
    // Ink in the box, centred; none outside it.
    int dark = 0, left = 320, right = 0;
    for (int y = 100; y < 140; ++y) {
        for (int x = 60; x < 260; ++x) {
            // Black on white gives equal colour channels, so the lowest byte alone tells ink from
            // background.
            if ((shot.getPixel(x, y) & 0xFF) >= 100) continue;
            ++dark;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // This count also guards the next check: with no ink at all, left and right would keep 320 and
    // 0, whose mean is exactly the expected 160.
    EXPECT_GT(dark, 200);
    EXPECT_NEAR((left + right) / 2.0, 160, 4);
    // Rows 98 and 142 lie just outside the box, which covers rows 100 to 139.
    for (int x = 0; x < 320; x += 3) {
        EXPECT_EQ(shot.getPixel(x, 98) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(shot.getPixel(x, 142) & 0xFFFFFF, 0xFFFFFFu);
    }
}

}  // namespace
}  // namespace rt
