#include "purrloft/resources/EmbeddedBitmapFont.h"

#include <any>

#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Texture.h"
#include "velvane/display/texture/CompressedTextureData.h"

namespace purrloft {

void EmbeddedBitmapFont::load() {
    if (font_) return;
    const std::any sheet = glyphSheet().create();
    const auto& data = std::any_cast<const velvane::CompressedTextureData&>(sheet);
    // Glyph sheets hold one pixel per font pixel, unlike the atlases' two per point.
    rt::TexturePtr texture = rt::Texture::fromBytes(data.bytes, data.source, 1);
    const std::any xml = fontXml().create();
    auto font = std::make_shared<rt::BitmapFont>(texture, std::any_cast<const std::string&>(xml), file_ + ".xml");
    rt::TextField::registerBitmapFont(font, font->name());
    font_ = std::move(font);
}

void EmbeddedBitmapFont::destory() {
    if (!font_) return;
    rt::TextField::unregisterBitmapFont(font_->name(), true);
    font_.reset();
}

const std::string& EmbeddedBitmapFont::name() const {
    if (!font_) throw rt::Error("フォントが読み込まれていません");
    return font_->name();
}

}  // namespace purrloft
