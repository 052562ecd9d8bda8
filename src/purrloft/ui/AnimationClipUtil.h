#pragma once
// Makes vector animation clips from an animation bundle.
#include <memory>
#include <string>

#include "runtime/anim/VectorAnimBundle.h"
#include "runtime/anim/VectorAnimClip.h"

namespace purrloft {

class AnimationClipUtil {
public:
    // A new clip of the bundle's animation with that id, at scale 0.5, not touchable. A bundle
    // not loaded yet, or an id it lacks, throws.
    static rt::VectorAnimClipPtr createAnimationClip(const rt::VectorAnimBundlePtr& bundle, const std::string& assetId,
                                                     int framesPerSecond = 12);
};

}  // namespace purrloft
