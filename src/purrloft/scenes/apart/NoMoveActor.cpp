#include "purrloft/scenes/apart/NoMoveActor.h"

#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/ui/AnimationClipUtil.h"

namespace purrloft {

NoMoveActor::NoMoveActor(std::string name, const std::string& clipId, bool newAdded, bool hasAppearAnime,
                         bool hasTalkAnime)
    : CharaActionActor(std::move(name), newAdded, hasAppearAnime, hasTalkAnime),
      clip_(AnimationClipUtil::createAnimationClip(CharaAnimBundleHolder::charaBundle(), clipId)) {}

std::vector<CharaActionActor::ClipPtr> NoMoveActor::allAnimationClip() const {
    auto clips = CharaActionActor::allAnimationClip();
    clips.push_back(clip_);
    return clips;
}

}  // namespace purrloft
