/*
 * Turns a decoded archive into playable animations: one sheet texture is made from the atlas, a
 * texture per part is cut from it, and the animations all share that one list of parts. Lookups
 * and new clips then read the finished map. Because everything is drawn from the one sheet,
 * disposing it ends drawing for the whole bundle.
 */
#include "runtime/anim/VectorAnimBundle.h"

#include "runtime/anim/VectorAnimClip.h"
#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"

namespace rt {

VectorAnimBundle::VectorAnimBundle(VectorAnimArchive archive) {
    if (archive.atlasBytes.empty()) {
        sheet_ = Texture::fromBitmap(archive.atlas, 1);
    } else {
        // Shared ownership lets the callback below decode the stored bytes again after the archive
        // itself is gone.
        auto stored = std::make_shared<const std::vector<uint8_t>>(std::move(archive.atlasBytes));
        sheet_ = Texture::fromBitmap(std::move(archive.atlas), 1, [stored, name = archive.atlasName] {
            return std::move(Bitmap::decode(*stored, name).rgba());
        });
    }
    auto parts = std::make_shared<std::vector<TexturePtr>>();
    for (const auto& part : archive.parts) parts->push_back(Texture::fromTexture(sheet_, part.region));
    for (const auto& definition : archive.animations) {
        auto animation = std::make_shared<VectorAnimation>(definition, parts, archive.parts);
        if (!first_) first_ = animation;
        // A repeated id replaces the earlier entry in the map, while first_ still holds the
        // animation listed first.
        animations_[definition.id] = std::move(animation);
    }
}

VectorAnimationPtr VectorAnimBundle::getAnimation(const std::string& id) const {
    const auto it = animations_.find(id);
    return it == animations_.end() ? nullptr : it->second;
}

std::vector<std::string> VectorAnimBundle::ids() const {
    std::vector<std::string> out;
    for (const auto& [id, animation] : animations_) out.push_back(id);
    return out;
}

std::shared_ptr<VectorAnimClip> VectorAnimBundle::createClip(const std::string& id, double fps) const {
    const auto animation = getAnimation(id);
    if (!animation) throw ArgumentError("no animation named " + id);
    return animation->createClip(fps);
}

void VectorAnimBundle::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (sheet_) sheet_->dispose();
}

}  // namespace rt
