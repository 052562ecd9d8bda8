#pragma once
// Makes the vector animation clips of the character animation bundle.
#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace purrloft {

class AnimationClipUtil {
public:
    // A new clip of the bundle's asset with that id, at scale 0.5, not touchable.
    static std::shared_ptr<rt::DisplayObject> createAnimationClip(const std::string& assetId, int framesPerSecond = 12);
};

}  // namespace purrloft
