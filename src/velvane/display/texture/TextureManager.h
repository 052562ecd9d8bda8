#pragma once
// The process's one registry of texture atlases: loads an atlas from its definition, hands out
// its images by name and its image sequences by prefix (the same objects to every caller until
// the atlas is unloaded), makes frame clips and releases everything of an atlas by its id.
#include <map>
#include <memory>
#include <string>

#include "runtime/display/Texture.h"
#include "runtime/display/TextureAtlas.h"
#include "velvane/display/texture/TextureAtlasDefinition.h"
#include "velvane/display/texture/TextureCache.h"
#include "velvane/display/texture/XFrameClip.h"

namespace velvane {

class TextureManager {
public:
    static TextureManager& instance();
    // Tests: unload everything and forget the singleton.
    static void resetForTest();

    // Direct construction fails; use instance().
    TextureManager();
    ~TextureManager();
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    // Registers the definition under its id, replacing one of the same id; loads nothing.
    void addTextureAtlasInfo(std::shared_ptr<const TextureAtlasDefinition> definition);
    // Forgets the definition only; what is loaded stays loaded.
    void removeTextureAtlasInfo(const std::string& id);
    // Loads the atlas of the registered definition. Loading an id that is loaded replaces the
    // earlier copy and releases it.
    void prepareLoadById(const std::string& id);
    // Registers the definition, then loads its atlas.
    void prepareLoadByInfo(std::shared_ptr<const TextureAtlasDefinition> definition);
    // Forgets the definition and releases the atlas, its sheet and every image handed out;
    // an id with nothing loaded is simply forgotten.
    void unload(const std::string& id);

    rt::TextureAtlasPtr getFullTextureAtlas(const std::string& id) const;
    // The sheet texture; for the texture package.
    rt::TexturePtr getFullTexture(const std::string& id) const;
    // The image of that name, or null when the atlas has none.
    rt::TexturePtr getTexture(const std::string& id, const std::string& name);
    // The images whose names begin with the prefix, in name order; the same list object for
    // every caller of the prefix.
    TextureList getTextures(const std::string& id, const std::string& prefix);
    // A new clip over getTextures(id, prefix) at fps frames per second.
    XFrameClipPtr getFrameClip(const std::string& id, const std::string& prefix, int fps = 12);

    bool isLoaded(const std::string& id) const { return atlases_.count(id) > 0; }
    bool hasDefinition(const std::string& id) const { return definitions_.count(id) > 0; }

private:
    void load(const TextureAtlasDefinition& definition);
    void release(const std::string& id);
    const rt::TextureAtlasPtr& loadedAtlas(const std::string& id) const;

    std::map<std::string, std::shared_ptr<const TextureAtlasDefinition>, std::less<>> definitions_;
    std::map<std::string, rt::TexturePtr, std::less<>> textures_;
    std::map<std::string, rt::TextureAtlasPtr, std::less<>> atlases_;
    std::map<std::string, std::unique_ptr<TextureCache>, std::less<>> caches_;
};

}  // namespace velvane
