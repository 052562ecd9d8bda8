#pragma once
// The images of the pause view's atlas "TovaroSleep", through the texture manager.
#include <string>

#include "runtime/display/Texture.h"
#include "velvane/display/texture/TextureCache.h"
#include "velvane/display/texture/XFrameClip.h"

namespace tovaro {

class PauseResourceUtil {
public:
    // Construction fails: the class has static members only.
    PauseResourceUtil();

    static rt::TexturePtr getTexture(const std::string& name);
    static velvane::TextureList getTextures(const std::string& prefix);
    static velvane::XFrameClipPtr getFrameClip(const std::string& prefix, int fps = 12);
};

}  // namespace tovaro
