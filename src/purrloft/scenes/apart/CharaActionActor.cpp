#include "purrloft/scenes/apart/CharaActionActor.h"

#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/ui/AnimationClipUtil.h"

namespace purrloft {

CharaActionActor::CharaActionActor(std::string name, bool newAdded, bool hasAppearAnime, bool hasTalkAnime)
    : charaName(std::move(name)), newAdded_(newAdded), hasAppearAnime_(hasAppearAnime), hasTalkAnime_(hasTalkAnime) {
    if (newAdded_) {
        const auto bundle = CharaAnimBundleHolder::charaBundle();
        if (hasAppearAnime_) appearClip_ = AnimationClipUtil::createAnimationClip(bundle, "appear_" + charaName);
        if (hasTalkAnime_) talkClip_ = AnimationClipUtil::createAnimationClip(bundle, "talk_" + charaName);
    }
}

std::vector<CharaActionActor::ClipPtr> CharaActionActor::allAnimationClip() const {
    std::vector<ClipPtr> clips;
    if (appearClip_) clips.push_back(appearClip_);
    if (talkClip_) clips.push_back(talkClip_);
    return clips;
}

}  // namespace purrloft
