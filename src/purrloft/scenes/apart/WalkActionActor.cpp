#include "purrloft/scenes/apart/WalkActionActor.h"

namespace purrloft {

WalkActionActor::WalkActionActor(std::string name, ClipPtr leftClip, ClipPtr rightClip, int32_t speed, bool isRight,
                                 velvane::Range range, bool newAdded, bool hasAppearAnime, bool hasTalkAnime)
    : CharaActionActor(std::move(name), newAdded, hasAppearAnime, hasTalkAnime),
      leftClip_(std::move(leftClip)),
      rightClip_(std::move(rightClip)),
      dx_(isRight ? speed : -speed),
      isRight_(isRight),
      range_(range) {}

std::vector<CharaActionActor::ClipPtr> WalkActionActor::allAnimationClip() const {
    auto clips = CharaActionActor::allAnimationClip();
    clips.push_back(leftClip_);
    clips.push_back(rightClip_);
    return clips;
}

}  // namespace purrloft
