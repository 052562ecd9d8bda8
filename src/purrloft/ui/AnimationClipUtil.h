#pragma once
// Makes the game's vector animation clips: drawn at half their authored size, not touchable,
// not yet playing.
#include <cstdint>
#include <string>

#include "runtime/anim/VectorAnimBundle.h"
#include "runtime/anim/VectorAnimClip.h"
#include "runtime/anim/VectorAnimation.h"
#include "runtime/display/DisplayObject.h"

namespace purrloft {

class AnimationClipUtil {
public:
    AnimationClipUtil() = delete;

    // A new clip of the bundle's animation with that id. A bundle not loaded yet, or an id it
    // lacks, throws an argument error.
    static rt::VectorAnimClipPtr createAnimationClip(const rt::VectorAnimBundlePtr& bundle, const std::string& assetId,
                                                     int framesPerSecond = 12);
    // The same from one loaded animation; none throws an argument error.
    static rt::VectorAnimClipPtr createAnimationClipFromAsset(const rt::VectorAnimationPtr& asset,
                                                              int framesPerSecond = 12);
    // Tints every image inside the object, at any depth.
    static void setColor(const rt::DisplayObjectPtr& clip, uint32_t color);
};

}  // namespace purrloft
