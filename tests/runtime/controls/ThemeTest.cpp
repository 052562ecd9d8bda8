/*
 * Checks the theme that controls take fonts and pictures from, once with its atlas and once
 * without. The current theme is static state, so both tests reset it at the start, after the app
 * exists, and again at the end to leave nothing behind for other tests.
 */
#include "runtime/controls/Theme.h"

#include <gtest/gtest.h>

#include "runtime/controls/Button.h"
#include "runtime/controls/ThemeFiles.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

namespace rt::controls {
namespace {

TEST(ThemeTest, AnAppliedThemeGivesNewControlsItsFontAndEveryPictureOfTheTable) {
    test::HeadlessApp h;
    Theme::resetForTest();
    EXPECT_EQ(Theme::current().fontName(), TextField::DEFAULT_FONT);
    EXPECT_TRUE(Theme::current().hasAtlas());
    Button before("a");
    Theme::apply("standard_font");
    Button after("a");
    // A button takes its font when it is built, so applying a theme leaves existing buttons as
    // they are.
    EXPECT_EQ(before.labelField()->fontName(), TextField::DEFAULT_FONT);
    EXPECT_EQ(after.labelField()->fontName(), "standard_font");
    for (const ThemePicture& p : kThemePictures) {
        const TexturePtr t = Theme::current().texture(p.name);
        EXPECT_EQ(t->width(), p.width) << p.name;
        EXPECT_EQ(t->height(), p.height) << p.name;
        EXPECT_EQ(t->scale(), 2) << p.name;
    }
    EXPECT_EQ(Theme::current().scale9("button_up").grid(), findThemePicture("button_up")->grid);
    Theme::resetForTest();
}

TEST(ThemeTest, WithoutItsPicturesTheControlsAreDrawnInPlainColours) {
    test::TempDir empty;
    AppOptions options;
    // An empty assets directory gives the theme no atlas to load.
    options.assetsDir = empty.path();
    test::HeadlessApp h(options);
    Theme::resetForTest();
    const Theme& theme = Theme::current();
    EXPECT_FALSE(theme.hasAtlas());
    const ThemePicture* up = findThemePicture("button_up");
    const TexturePtr t = theme.texture("button_up");
    EXPECT_EQ(t->width(), up->width);
    EXPECT_EQ(t->base()->pixelAt(0, 0), up->fallback);
    // A name outside the table still yields a texture, 4 wide, instead of null.
    EXPECT_EQ(theme.texture("no such picture")->width(), 4);
    auto button = std::make_shared<Button>("a");
    h.stage().addChild(button);
    h.frame();  // draws without its pictures
    Theme::resetForTest();
}

}  // namespace
}  // namespace rt::controls
