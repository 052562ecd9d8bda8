#include "purrloft/resources/EmbeddedBitmapFont.h"

#include <any>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Texture.h"
#include "velvane/display/texture/CompressedTextureData.h"

namespace purrloft {

void EmbeddedBitmapFont::load() {
    if (font_) return;
    const velvane::AssetClass sheet = glyphSheet();
    const velvane::CompressedTextureData data = velvane::CompressedTextureData::of(sheet);
    // Glyph sheets hold one pixel per font pixel, unlike the atlases' two per point. The file is
    // read again, rather than its bytes kept, should the pixels be wanted after the upload.
    rt::TexturePtr texture = rt::Texture::fromBytes(data.bytes, data.source, 1, [sheet] {
        return velvane::CompressedTextureData::of(sheet).bytes;
    });
    const std::any made = fontXml().create();
    const auto& xml = std::any_cast<const std::string&>(made);
    // Further pages (the standard font's rare kanji) are read and decoded only when first drawn.
    std::vector<rt::TexturePtr> pages{texture};
    const std::vector<std::string> files = rt::BitmapFont::pageFiles(xml, file_ + ".xml");
    for (size_t i = 1; i < files.size(); ++i) {
        const velvane::AssetClass page = velvane::AssetClass::compressed("fonts/" + files[i]);
        const velvane::CompressedTextureData stored = velvane::CompressedTextureData::of(page);
        pages.push_back(rt::Texture::fromBytesDeferred(stored.bytes, stored.source, 1, [page] {
            return velvane::CompressedTextureData::of(page).bytes;
        }));
    }
    auto font = std::make_shared<rt::BitmapFont>(std::move(pages), xml, file_ + ".xml");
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
