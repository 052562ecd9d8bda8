#pragma once
// A resident that walks to and fro between the ends of its range.
#include "purrloft/scenes/apart/CharaActionActor.h"
#include "velvane/util/Range.h"

namespace purrloft {

class WalkActionActor : public CharaActionActor {
public:
    WalkActionActor(std::string name, ClipPtr leftClip, ClipPtr rightClip, int32_t speed, bool isRight,
                    velvane::Range range, bool newAdded, bool hasAppearAnime, bool hasTalkAnime);

    // The move-in clips, then left and right.
    std::vector<ClipPtr> allAnimationClip() const override;

    const ClipPtr& leftClip() const { return leftClip_; }
    const ClipPtr& rightClip() const { return rightClip_; }
    // Points per second, positive while walking right.
    int32_t dx() const { return dx_; }
    bool isRight() const { return isRight_; }
    const velvane::Range& range() const { return range_; }

private:
    ClipPtr leftClip_;
    ClipPtr rightClip_;
    int32_t dx_;
    bool isRight_;
    velvane::Range range_;
};

}  // namespace purrloft
