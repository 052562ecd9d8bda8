/*
 * Turns an atlas description into named regions and cuts textures from the sheet on request. The
 * constructor checks each entry against the sheet and stores it in points; a bad entry throws, so
 * no partly filled atlas exists. Lookups then read that sorted map and build views with
 * Texture::fromTexture, which share the sheet's pixels and lose them together on dispose.
 */
#include "runtime/display/TextureAtlas.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include <pugixml.hpp>

#include "runtime/base/Error.h"
#include "runtime/display/XmlResource.h"

namespace rt {

TextureAtlas::TextureAtlas(TexturePtr texture, const std::string& xml, const std::string& source)
    : texture_(std::move(texture)) {
    if (!texture_) throw ArgumentError("Texture cannot be null");
    const pugi::xml_document doc = xmlresource::parse(xml, "texture atlas", source, "TextureAtlas");
    const pugi::xml_node root = doc.child("TextureAtlas");

    const double scale = texture_->scale();
    const double sheetW = texture_->nativeWidth(), sheetH = texture_->nativeHeight();
    for (const pugi::xml_node& sub : root.children("SubTexture")) {
        const std::string name = sub.attribute("name").value();
        if (name.empty()) throw Error("Malformed texture atlas " + source + ": a SubTexture has no name");
        const std::string where = "Texture atlas " + source + ", SubTexture \"" + name + "\"";
        if (sub.attribute("rotated").as_bool(false))
            throw Error(where + ": rotated entries are not supported");

        auto required = [&](const char* attr) { return xmlresource::requiredNumber(sub, attr, where); };
        const double x = required("x"), y = required("y"), w = required("width"), h = required("height");
        // Limits are the pixels of the given texture's own region, so a view of a larger sheet can
        // serve as the atlas sheet. Touching the edge is allowed: x 96 plus width 32 fits 128.
        if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > sheetW || y + h > sheetH)
            throw Error(where + ": the region lies outside the sheet");

        Region region;
        // fromTexture takes points and multiplies by the scale again: x 64 at scale 2 is stored as
        // 32 and becomes pixel 64.
        region.region = {x / scale, y / scale, w / scale, h / scale};
        const auto fx = xmlresource::numberAttribute(sub, "frameX", where), fy = xmlresource::numberAttribute(sub, "frameY", where);
        const auto fw = xmlresource::numberAttribute(sub, "frameWidth", where), fh = xmlresource::numberAttribute(sub, "frameHeight", where);
        if (fx || fy || fw || fh) {
            // A single frame attribute makes both sizes mandatory, while missing offsets count as
            // 0.
            if (!fw || !fh || *fw <= 0 || *fh <= 0)
                throw Error(where + ": a trim frame needs a positive frameWidth and frameHeight");
            region.hasFrame = true;
            region.frame = {fx.value_or(0) / scale, fy.value_or(0) / scale, *fw / scale, *fh / scale};
        }
        // A repeated name replaces the earlier entry.
        regions_[name] = region;
    }
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromFiles(const std::string& pngPath, const std::string& xmlPath,
                                                      double scale) {
    const std::string xml = xmlresource::readTextFile(xmlPath, "texture atlas");
    return std::make_shared<TextureAtlas>(Texture::fromFile(pngPath, scale), xml, xmlPath);
}

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
    const auto it = regions_.find(name);
    if (it == regions_.end()) return nullptr;
    const Region& r = it->second;
    return Texture::fromTexture(texture_, r.region, r.hasFrame ? std::optional<Rectangle>(r.frame) : std::nullopt);
}

std::vector<TexturePtr> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<TexturePtr> out;
    for (const std::string& name : getNames(prefix)) out.push_back(getTexture(name));
    return out;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> out;
    // Sorted keys put all matches side by side: for "walk" in run1, walk1, walk2, wave, the scan
    // starts at walk1 and stops at wave. An empty prefix matches every name.
    for (auto it = regions_.lower_bound(prefix); it != regions_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->first);
    }
    return out;
}

void TextureAtlas::dispose() {
    if (texture_) texture_->dispose();
}

}  // namespace rt
