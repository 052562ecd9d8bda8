#pragma once
// What every atlas accessor TextureUtil_<id> does, over its definition: load and release the
// atlas through the texture manager and hand out its images. Static members only; the
// accessors add their image names from the catalogue (PURRLOFT_ATLAS_IMAGE).
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Texture.h"
#include "velvane/display/texture/TextureManager.h"
#include "velvane/display/texture/XFrameClip.h"

namespace purrloft {

template <class Definition>
class AtlasAccessor {
public:
    AtlasAccessor() = delete;

    // Registers the definition under its id and loads the sheet and the XML at once.
    static void load() { velvane::TextureManager::instance().prepareLoadByInfo(definition()); }
    // Releases the atlas and every image handed out from it; an atlas not loaded is ignored.
    static void destroy() { velvane::TextureManager::instance().unload(id()); }
    // The image of that name: the same object until the atlas is released.
    static rt::TexturePtr getTexture(const std::string& name) {
        return velvane::TextureManager::instance().getTexture(id(), name);
    }
    // Every image whose name begins with the prefix, in name order.
    static std::vector<rt::TexturePtr> getTextures(const std::string& prefix) {
        return *velvane::TextureManager::instance().getTextures(id(), prefix);
    }
    static velvane::XFrameClipPtr getFrameClip(const std::string& prefix, int fps = 12) {
        return velvane::TextureManager::instance().getFrameClip(id(), prefix, fps);
    }
    static bool isLoaded() { return velvane::TextureManager::instance().isLoaded(id()); }
    static std::string id() { return definition()->id(); }
    static const std::shared_ptr<const Definition>& definition() {
        static const std::shared_ptr<const Definition> instance = std::make_shared<Definition>();
        return instance;
    }
};

}  // namespace purrloft

// The members of one image inside an accessor: its name constant and its texture getter.
#define PURRLOFT_ATLAS_IMAGE(base)                                   \
    static constexpr const char* name_##base##0000 = #base "0000"; \
    static rt::TexturePtr TX_##base() { return getTexture(name_##base##0000); }
