/*
 * Keeps textures by name and texture lists by prefix in two separate maps; a second put under the
 * same key replaces the entry without disposing the old one.
 */
#include "velvane/display/texture/TextureCache.h"

namespace velvane {

rt::TexturePtr TextureCache::getTexture(const std::string& name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::putTexture(const std::string& name, rt::TexturePtr texture) { textures_[name] = std::move(texture); }

TextureList TextureCache::getTextureVector(const std::string& prefix) const {
    const auto it = vectors_.find(prefix);
    return it == vectors_.end() ? nullptr : it->second;
}

void TextureCache::putTextureVector(const std::string& prefix, TextureList textures) {
    vectors_[prefix] = std::move(textures);
}

// An image stored both under its name and in a sequence gets dispose() once for each place. The
// maps are emptied last, so a second call finds nothing.
void TextureCache::dispose() {
    for (auto& [name, texture] : textures_)
        if (texture) texture->dispose();
    for (auto& [prefix, list] : vectors_)
        if (list)
            for (const auto& texture : *list)
                if (texture) texture->dispose();
    textures_.clear();
    vectors_.clear();
}

}  // namespace velvane
