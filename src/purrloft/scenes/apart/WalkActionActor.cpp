/*
 * Moves one of two clips along x and swaps it for the other at each end of the range. target_,
 * isRight_ and dx_ describe the same direction and must change together, as both turns in
 * defaultUpdate do.
 */
#include "purrloft/scenes/apart/WalkActionActor.h"

namespace purrloft {

WalkActionActor::WalkActionActor(std::string name, ClipPtr leftClip, ClipPtr rightClip, int32_t speed, bool isRight,
                                 velvane::Range range, bool newAdded, bool hasAppearAnime, bool hasTalkAnime)
    : CharaActionActor(std::move(name), newAdded, hasAppearAnime, hasTalkAnime),
      leftClip_(std::move(leftClip)),
      rightClip_(std::move(rightClip)),
      dx_(isRight ? speed : -speed),
      isRight_(isRight),
      range_(range),
      target_(isRight ? rightClip_ : leftClip_) {
    // The other clip runs off the display, so a turn shows a clip already in motion.
    const ClipPtr& other = isRight ? leftClip_ : rightClip_;
    // A turn sets only x, so the hidden clip needs the right height from the start.
    other->setY(target_->y());
    if (auto anim = std::dynamic_pointer_cast<rt::VectorAnimClip>(other)) anim->play();
}

CharaActionActor::ClipPtr WalkActionActor::currentAnimationClip() const {
    if (appearClip()) return appearClip();
    if (talkClip()) return talkClip();
    return isRight_ ? rightClip_ : leftClip_;
}

std::vector<CharaActionActor::ClipPtr> WalkActionActor::allAnimationClip() const {
    std::vector<ClipPtr> clips;
    if (appearClip()) clips.push_back(appearClip());
    if (talkClip()) clips.push_back(talkClip());
    clips.push_back(leftClip_);
    clips.push_back(rightClip_);
    return clips;
}

void WalkActionActor::procAfterAdded() { show(target_); }

void WalkActionActor::defaultUpdate(double dt) {
    // Speed is scaled by the elapsed time: 30 points per second over 0.1 seconds moves 3 points.
    target_->setX(target_->x() + dt * dx_);
    // With the end at 200, a step from 198 to 201 turns the figure and sets the left clip to
    // exactly 200. Testing the direction as well keeps it from turning again while it stands on
    // the boundary.
    if (isRight_ && target_->x() >= range_.end()) {
        rightClip_->removeFromParent();
        target_ = leftClip_;
        target_->setX(range_.end());
        container()->addChild(target_);
        isRight_ = false;
        dx_ = -dx_;
    } else if (!isRight_ && target_->x() <= range_.start()) {
        leftClip_->removeFromParent();
        target_ = rightClip_;
        target_->setX(range_.start());
        container()->addChild(target_);
        isRight_ = true;
        dx_ = -dx_;
    }
}

}  // namespace purrloft
