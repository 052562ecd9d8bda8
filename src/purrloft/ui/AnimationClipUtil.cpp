#include "purrloft/ui/AnimationClipUtil.h"

#include "runtime/base/Error.h"

namespace purrloft {

rt::VectorAnimClipPtr AnimationClipUtil::createAnimationClip(const rt::VectorAnimBundlePtr& bundle,
                                                             const std::string& assetId, int framesPerSecond) {
    if (!bundle) throw rt::ArgumentError("animation bundle not loaded: " + assetId);
    auto clip = bundle->createClip(assetId, framesPerSecond);
    clip->setScale(0.5);
    clip->setTouchable(false);
    return clip;
}

}  // namespace purrloft
