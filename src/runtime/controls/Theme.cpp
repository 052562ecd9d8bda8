/*
 * Holds the one theme the controls share and hands out its textures and text fields. The
 * constructor tries to load the atlas; texture() then looks a name up in the cache, next in the
 * atlas, and last makes a plain colour, so a failed load still gives usable pictures. scale9() and
 * scale3() add the stretch grid to what texture() returns.
 */
#include "runtime/controls/Theme.h"

#include <cstdio>

#include "runtime/app/App.h"
#include "runtime/controls/ThemeFiles.h"
#include "runtime/display/TextField.h"

#ifndef PURRLOFT_BUILD_ASSET_DIR
#define PURRLOFT_BUILD_ASSET_DIR "assets"
#endif

namespace rt::controls {

namespace {

// A local static is built at first use, so it is ready even when called during another file's
// static initialisation.
ThemePtr& currentTheme() {
    static ThemePtr theme;
    return theme;
}

}  // namespace

std::shared_ptr<Theme> Theme::apply(const std::string& fontName) {
    currentTheme() = std::make_shared<Theme>(fontName);
    return currentTheme();
}

// Creates a theme with the default font if none was applied. The reference is good only while that
// theme lives: apply() and resetForTest() drop the shared pointer held here.
Theme& Theme::current() {
    if (!currentTheme()) currentTheme() = std::make_shared<Theme>(TextField::DEFAULT_FONT);
    return *currentTheme();
}

void Theme::resetForTest() { currentTheme().reset(); }

Theme::Theme(std::string fontName) : fontName_(std::move(fontName)) {
    const std::string dir = App::current() ? App::current()->assetsDir() : std::string(PURRLOFT_BUILD_ASSET_DIR);
    try {
        atlas_ = TextureAtlas::fromFiles(dir + "/" + ThemeFiles::SHEET, dir + "/" + ThemeFiles::XML, 2);
    } catch (const std::exception& e) {
        // The exception stops here and atlas_ stays null, which texture() takes as the sign to use
        // fallback colours.
        std::fprintf(stderr, "Theme: the controls are drawn in plain colours (%s)\n", e.what());
    }
}

std::shared_ptr<TextField> Theme::createTextField(const std::string& text) const {
    auto field = std::make_shared<TextField>(1, 1, text, fontName_, fontSize, textColor);
    field->setHAlign("left");
    field->setWordWrap(false);
    field->setAutoScale(true);
    field->setTouchable(false);
    return field;
}

TexturePtr Theme::texture(const std::string& name) const {
    // A cached texture that has been disposed counts as absent and is replaced below.
    if (auto it = cache_.find(name); it != cache_.end() && !it->second->isDisposed()) return it->second;
    const ThemePicture* picture = findThemePicture(name);
    TexturePtr t = atlas_ && picture ? atlas_->getTexture(name) : nullptr;
    if (!t) {
        // A known name keeps its listed size, so its grid still fits the fallback; an unknown one
        // gets 4 by 4 in white.
        const int w = picture ? static_cast<int>(picture->width) : 4, h = picture ? static_cast<int>(picture->height) : 4;
        t = Texture::fromColor(w, h, picture ? picture->fallback : 0xFFFFFFFF);
    }
    cache_[name] = t;
    return t;
}

Scale9Textures Theme::scale9(const std::string& name) const {
    const ThemePicture* picture = findThemePicture(name);
    // The default grid suits that 4 by 4 texture: a border of 1 around a middle of 2.
    return Scale9Textures(texture(name), picture ? picture->grid : Rectangle{1, 1, 2, 2});
}

Scale3Textures Theme::scale3(const std::string& name) const {
    const ThemePicture* picture = findThemePicture(name);
    return Scale3Textures(texture(name), picture ? picture->grid.x : 1, picture ? picture->grid.width : 2);
}

}  // namespace rt::controls
