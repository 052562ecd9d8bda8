#include "purrloft/ui/AnimationClipUtil.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace purrloft {

std::shared_ptr<rt::DisplayObject> AnimationClipUtil::createAnimationClip(const std::string& assetId, int) {
    auto clip = std::make_shared<rt::Sprite>();
    clip->setName(assetId);
    clip->setScale(0.5);
    clip->setTouchable(false);
    return clip;
}

}  // namespace purrloft
