#pragma once
// One built-in bitmap font: its generated glyph sheet and font XML, loaded on demand and
// registered with the text fields under its face name. Each font accessor keeps one.
#include <string>

#include "runtime/display/BitmapFont.h"
#include "velvane/display/texture/AssetClass.h"

namespace purrloft {

class EmbeddedBitmapFont {
public:
    explicit EmbeddedBitmapFont(std::string file) : file_(std::move(file)) {}

    // Turns the sheet into a texture at scale 1, builds the font and registers it under its
    // face name; a loaded font is left as it is.
    void load();
    // Unregisters the face name, disposing the font and its texture; nothing when not loaded.
    void destory();
    // Throws rt::Error "フォントが読み込まれていません" when the font is not loaded.
    const std::string& name() const;
    const rt::BitmapFontPtr& font() const { return font_; }
    // The embedded items: the glyph sheet as compressed texture data, and the font XML.
    velvane::AssetClass glyphSheet() const { return velvane::AssetClass::compressed("fonts/" + file_ + ".png"); }
    velvane::AssetClass fontXml() const { return velvane::AssetClass::text("fonts/" + file_ + ".xml"); }

private:
    std::string file_;
    rt::BitmapFontPtr font_;
};

}  // namespace purrloft
