/*
 * Makes clips in two ways, from a bundle or from a single animation, and sends both through the
 * same preparation so that they come out alike. A missing source is refused before it is used.
 */
#include "purrloft/ui/AnimationClipUtil.h"

#include <memory>

#include "runtime/base/Error.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"

namespace purrloft {

namespace {

// Changes the clip it is given and returns that same pointer.
rt::VectorAnimClipPtr prepared(rt::VectorAnimClipPtr clip) {
    clip->setScale(0.5);
    clip->setTouchable(false);
    return clip;
}

}  // namespace

rt::VectorAnimClipPtr AnimationClipUtil::createAnimationClip(const rt::VectorAnimBundlePtr& bundle,
                                                             const std::string& assetId, int framesPerSecond) {
    if (!bundle) throw rt::ArgumentError("animation bundle not loaded: " + assetId);
    return prepared(bundle->createClip(assetId, framesPerSecond));
}

rt::VectorAnimClipPtr AnimationClipUtil::createAnimationClipFromAsset(const rt::VectorAnimationPtr& asset,
                                                                      int framesPerSecond) {
    if (!asset) throw rt::ArgumentError("animation not loaded");
    return prepared(std::make_shared<rt::VectorAnimClip>(asset, framesPerSecond));
}

// A clip or an image takes the colour itself and ends the walk there; another container passes it
// on to its children by recursion. Null and objects of other kinds, such as text fields, are left
// as they are.
void AnimationClipUtil::setColor(const rt::DisplayObjectPtr& clip, uint32_t color) {
    if (auto anim = std::dynamic_pointer_cast<rt::VectorAnimClip>(clip)) {
        anim->setColor(color);
        return;
    }
    if (auto image = std::dynamic_pointer_cast<rt::Image>(clip)) {
        image->setColor(color);
        return;
    }
    if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip)) {
        for (int i = 0; i < container->numChildren(); ++i) setColor(container->getChildAt(i), color);
    }
}

}  // namespace purrloft
