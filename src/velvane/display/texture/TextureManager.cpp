/*
 * Loads texture atlases and shares their images by atlas id. A definition supplies factories for
 * the sheet and the XML; load() turns them into a texture, an atlas and an empty cache, stored
 * under the same id in three maps. Lookups go to the cache first and fall back to the atlas, and
 * release() takes the id out of all three maps. Definitions live in a map of their own, so
 * registering one and loading it are separate steps, and the first must come before
 * prepareLoadById().
 */
#include "velvane/display/texture/TextureManager.h"

#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"
#include "velvane/display/texture/CompressedTextureData.h"

namespace velvane {

namespace {

// Atlas sheets hold two pixels per point of the logical stage.
constexpr double SHEET_SCALE = 2;

// Both instance() and resetForTest() need the owning pointer itself, one to fill it and the other
// to empty it.
std::unique_ptr<TextureManager>& slot() {
    static std::unique_ptr<TextureManager> instance;
    return instance;
}
// True only while instance() runs the constructor. std::make_unique needs that constructor to be
// public, so this flag is what tells the permitted call from a direct one.
bool creating = false;

std::string notLoaded(const std::string& id) { return "指定したID:" + id + "のテクスチャアトラスはnullです"; }

// The type the factory made selects the path: a decoded bitmap or encoded bytes. Both restore
// callbacks hold their own copy of sheetClass, so they do not depend on the definition staying
// registered.
rt::TexturePtr makeSheetTexture(const AssetClass& sheetClass) {
    std::any sheet = sheetClass.create();
    if (auto* bitmap = std::any_cast<rt::Bitmap>(&sheet)) {
        // The class reads its file again when the pixels are wanted after the renderer let them go.
        return rt::Texture::fromBitmap(std::move(*bitmap), SHEET_SCALE, [sheetClass] {
            std::any again = sheetClass.create();
            auto* picture = std::any_cast<rt::Bitmap>(&again);
            if (!picture) throw rt::Error("illegal sprite sheet class : " + sheetClass.toString());
            return std::move(picture->rgba());
        });
    }
    if (const auto* data = std::any_cast<CompressedTextureData>(&sheet))
        return rt::Texture::fromBytes(data->bytes, data->source, SHEET_SCALE,
                                      [sheetClass] { return CompressedTextureData::of(sheetClass).bytes; });
    // Reached for an empty value too: a class named "a" without a factory gives "illegal sprite
    // sheet class : null ,[class a]".
    throw rt::Error("illegal sprite sheet class : " + AssetClass::textOf(sheet) + " ," + sheetClass.toString());
}

std::string makeAtlasXml(const AssetClass& xmlClass) {
    const std::any xml = xmlClass.create();
    if (const auto* text = std::any_cast<std::string>(&xml)) return *text;
    throw rt::Error("illegal atlas xml class : " + AssetClass::textOf(xml) + " ," + xmlClass.toString());
}

}  // namespace

TextureManager& TextureManager::instance() {
    auto& s = slot();
    if (!s) {
        creating = true;
        try {
            s = std::make_unique<TextureManager>();
        } catch (...) {
            // If the flag stayed true after a failure, direct construction would be accepted from
            // then on.
            creating = false;
            throw;
        }
        creating = false;
    }
    return *s;
}

// References obtained earlier from instance() dangle after this; the next instance() call builds a
// new, empty manager.
void TextureManager::resetForTest() { slot().reset(); }

TextureManager::TextureManager() {
    if (!creating) throw rt::IllegalOperationError("TextureManagerはsingletonです");
}

// release() clears an id from every map, so the second loop has work only for a sheet stored
// without an atlas.
TextureManager::~TextureManager() {
    // Copies: release() erases the entry whose key it would otherwise still be reading.
    while (!atlases_.empty()) release(std::string(atlases_.begin()->first));
    while (!textures_.empty()) release(std::string(textures_.begin()->first));
}

void TextureManager::addTextureAtlasInfo(std::shared_ptr<const TextureAtlasDefinition> definition) {
    if (!definition) throw rt::ArgumentError("定義がnullです");
    definitions_[definition->id()] = std::move(definition);
}

void TextureManager::removeTextureAtlasInfo(const std::string& id) { definitions_.erase(id); }

void TextureManager::prepareLoadById(const std::string& id) {
    const auto it = definitions_.find(id);
    if (it == definitions_.end()) throw rt::Error("指定したID:" + id + "の定義がありません");
    // Keep the definition alive even if loading replaces the map entry.
    const auto definition = it->second;
    load(*definition);
}

// The definition is passed on as a copy, which keeps the pointer valid for load(). A null one
// throws in the first call, before it is dereferenced, and if loading fails the definition stays
// registered.
void TextureManager::prepareLoadByInfo(std::shared_ptr<const TextureAtlasDefinition> definition) {
    addTextureAtlasInfo(definition);
    load(*definition);
}

// The sheet comes first because the atlas is built on it. On a reload the old and the new copy
// exist side by side until release(), so both need memory for a moment.
void TextureManager::load(const TextureAtlasDefinition& definition) {
    const std::string id = definition.id();
    // Everything is made before anything is stored, so a failure leaves the maps as they were.
    rt::TexturePtr texture = makeSheetTexture(definition.spriteSheetClass());
    rt::TextureAtlasPtr atlas;
    try {
        atlas = std::make_shared<rt::TextureAtlas>(texture, makeAtlasXml(definition.atxlasXmlClass()), id);
    } catch (...) {
        // The new sheet is in no map yet, so release() could not find it later; it has to be
        // disposed here.
        texture->dispose();
        throw;
    }
    // A second load of a loaded id replaces the first copy, which nobody can reach any more.
    release(id);
    // The id enters all three maps together, so a loaded atlas has its own cache, empty at first.
    // Images cached from a replaced copy are never handed out for the new one.
    textures_[id] = std::move(texture);
    atlases_[id] = std::move(atlas);
    caches_[id] = std::make_unique<TextureCache>(id);
}

void TextureManager::unload(const std::string& id) {
    definitions_.erase(id);
    release(id);
}

// Each map is searched on its own, so an unknown or partly stored id is fine. The images in the
// cache are disposed even if callers still hold pointers to them.
void TextureManager::release(const std::string& id) {
    if (auto it = atlases_.find(id); it != atlases_.end()) {
        if (it->second) it->second->dispose();
        atlases_.erase(it);
    }
    if (auto it = textures_.find(id); it != textures_.end()) {
        if (it->second) it->second->dispose();
        textures_.erase(it);
    }
    if (auto it = caches_.find(id); it != caches_.end()) {
        it->second->dispose();
        caches_.erase(it);
    }
}

// The reference points into the map and is valid only until the id is released. A registered
// definition is not enough: without a loaded atlas this throws.
const rt::TextureAtlasPtr& TextureManager::loadedAtlas(const std::string& id) const {
    const auto it = atlases_.find(id);
    if (it == atlases_.end() || !it->second) throw rt::Error(notLoaded(id));
    return it->second;
}

rt::TextureAtlasPtr TextureManager::getFullTextureAtlas(const std::string& id) const { return loadedAtlas(id); }

rt::TexturePtr TextureManager::getFullTexture(const std::string& id) const {
    const auto it = textures_.find(id);
    if (it == textures_.end() || !it->second) throw rt::Error("指定したID:" + id + "のテクスチャはnullです");
    return it->second;
}

// An id that is not loaded has no cache and ends in the throw of loadedAtlas(). A null result is
// stored but does not count as a hit, so asking again for a missing name searches the atlas again.
rt::TexturePtr TextureManager::getTexture(const std::string& id, const std::string& name) {
    const auto cacheIt = caches_.find(id);
    TextureCache* cache = cacheIt == caches_.end() ? nullptr : cacheIt->second.get();
    if (cache)
        if (rt::TexturePtr cached = cache->getTexture(name)) return cached;
    rt::TexturePtr texture = loadedAtlas(id)->getTexture(name);
    if (cache) cache->putTexture(name, texture);
    return texture;
}

// A prefix that matches no name gives an empty list, not null, and that list is cached like any
// other.
TextureList TextureManager::getTextures(const std::string& id, const std::string& prefix) {
    const auto cacheIt = caches_.find(id);
    TextureCache* cache = cacheIt == caches_.end() ? nullptr : cacheIt->second.get();
    if (cache)
        if (TextureList cached = cache->getTextureVector(prefix)) return cached;
    // Through the name cache, so a sequence holds the very objects getTexture hands out.
    std::vector<rt::TexturePtr> list;
    for (const std::string& name : loadedAtlas(id)->getNames(prefix)) list.push_back(getTexture(id, name));
    auto textures = std::make_shared<const std::vector<rt::TexturePtr>>(std::move(list));
    if (cache) cache->putTextureVector(prefix, textures);
    return textures;
}

// The clip gets its own copy of the list but shares the textures in it, so unloading the atlas
// disposes the images of its clips too. A prefix without images makes the clip's constructor
// throw.
XFrameClipPtr TextureManager::getFrameClip(const std::string& id, const std::string& prefix, int fps) {
    return std::make_shared<XFrameClip>(*getTextures(id, prefix), fps);
}

}  // namespace velvane
