/*
 * Supplies a resident with one standing clip, built from the loaded character bundle. The base
 * class may lay an appear or talk clip over it for a time, so the clip queries look for those
 * first.
 */
#include "purrloft/scenes/apart/NoMoveActor.h"

#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/ui/AnimationClipUtil.h"

namespace purrloft {

NoMoveActor::NoMoveActor(std::string name, const std::string& clipId, bool newAdded, bool hasAppearAnime,
                         bool hasTalkAnime)
    : CharaActionActor(std::move(name), newAdded, hasAppearAnime, hasTalkAnime),
      clip_(AnimationClipUtil::createAnimationClip(CharaAnimBundleHolder::charaBundle(), clipId)) {}

CharaActionActor::ClipPtr NoMoveActor::currentAnimationClip() const {
    if (appearClip()) return appearClip();
    if (talkClip()) return talkClip();
    return clip_;
}

// The standing clip is listed even while another is showing, so whoever clears the actor finds it
// too.
std::vector<CharaActionActor::ClipPtr> NoMoveActor::allAnimationClip() const {
    std::vector<ClipPtr> clips;
    if (appearClip()) clips.push_back(appearClip());
    if (talkClip()) clips.push_back(talkClip());
    clips.push_back(clip_);
    return clips;
}

void NoMoveActor::procAfterAdded() { show(clip_); }

}  // namespace purrloft
