#pragma once
// The images and image sequences handed out for one loaded atlas, so that every caller of a
// name or prefix gets the same texture objects. Used by the texture manager only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Texture.h"

namespace velvane {

using TextureList = std::shared_ptr<const std::vector<rt::TexturePtr>>;

class TextureCache {
public:
    explicit TextureCache(std::string id = "") : id_(std::move(id)) {}

    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

    // Null when nothing, or a null entry, is stored under the name.
    rt::TexturePtr getTexture(const std::string& name) const;
    void putTexture(const std::string& name, rt::TexturePtr texture);
    // Null when no sequence is stored under the prefix.
    TextureList getTextureVector(const std::string& prefix) const;
    void putTextureVector(const std::string& prefix, TextureList textures);

    // Releases every stored image and every image of every stored sequence, then forgets them.
    void dispose();

private:
    std::string id_;
    std::map<std::string, rt::TexturePtr, std::less<>> textures_;
    std::map<std::string, TextureList, std::less<>> vectors_;
};

}  // namespace velvane
