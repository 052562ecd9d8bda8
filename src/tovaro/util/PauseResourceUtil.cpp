/*
 * Forwards three kinds of image lookup to the shared texture manager, with the atlas id of
 * TovaroSleepAtlasDefinition filled in. No texture is held here, so each call is a fresh lookup,
 * and what an unknown name gives is the manager's decision.
 */
#include "tovaro/util/PauseResourceUtil.h"

#include "runtime/base/Error.h"
#include "tovaro/TovaroSleepAtlasDefinition.h"
#include "velvane/display/texture/TextureManager.h"

namespace tovaro {

PauseResourceUtil::PauseResourceUtil() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

rt::TexturePtr PauseResourceUtil::getTexture(const std::string& name) {
    return velvane::TextureManager::instance().getTexture(TovaroSleepAtlasDefinition::ID, name);
}

velvane::TextureList PauseResourceUtil::getTextures(const std::string& prefix) {
    return velvane::TextureManager::instance().getTextures(TovaroSleepAtlasDefinition::ID, prefix);
}

velvane::XFrameClipPtr PauseResourceUtil::getFrameClip(const std::string& prefix, int fps) {
    return velvane::TextureManager::instance().getFrameClip(TovaroSleepAtlasDefinition::ID, prefix, fps);
}

}  // namespace tovaro
