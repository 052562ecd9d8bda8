/*
 * Builds the accessors of the animation archives from the PURRLOFT_ANIM_ARCHIVES list. An accessor
 * only wraps a path; the bytes are read when create() runs the captured function, which holds its
 * own copy of the path.
 */
#include "purrloft/resources/EmbedAnim.h"

#include <any>
#include <cstdint>
#include <vector>

#include "runtime/storage/File.h"

namespace purrloft {

namespace {

velvane::AssetClass archive(const std::string& relativePath) {
    return velvane::AssetClass(relativePath, [relativePath] {
        return std::any(rt::File::readBytes(velvane::AssetClass::assetPath(relativePath)));
    });
}

}  // namespace

#define PURRLOFT_ANIM_ITEM(name) \
    velvane::AssetClass EmbedAnim::name() { return archive("anims/" #name ".zip"); }
PURRLOFT_ANIM_ARCHIVES(PURRLOFT_ANIM_ITEM)
#undef PURRLOFT_ANIM_ITEM

}  // namespace purrloft
