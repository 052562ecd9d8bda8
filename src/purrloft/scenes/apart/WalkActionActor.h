#pragma once
// A resident that walks to and fro across its room, turning at the ends of its range with the
// clip of the other direction.
#include <cstdint>

#include "purrloft/scenes/apart/CharaActionActor.h"
#include "velvane/util/Range.h"

namespace purrloft {

class WalkActionActor : public CharaActionActor {
public:
    // speed in points per second; range is the x interval the clip's left edge moves in.
    WalkActionActor(std::string name, ClipPtr leftClip, ClipPtr rightClip, int32_t speed, bool isRight,
                    velvane::Range range, bool newAdded, bool hasAppearAnime, bool hasTalkAnime);

    // The appear clip while it exists, else the talk clip, else the clip of the walking direction.
    ClipPtr currentAnimationClip() const override;
    // appear, talk (while they exist), left, right.
    std::vector<ClipPtr> allAnimationClip() const override;

    const ClipPtr& leftClip() const { return leftClip_; }
    const ClipPtr& rightClip() const { return rightClip_; }
    // Points per second, positive while walking right.
    int32_t dx() const { return dx_; }
    bool isRight() const { return isRight_; }
    const velvane::Range& range() const { return range_; }
    // The walking clip on display.
    const ClipPtr& target() const { return target_; }

protected:
    void procAfterAdded() override;
    void defaultUpdate(double dt) override;

private:
    ClipPtr leftClip_;
    ClipPtr rightClip_;
    int32_t dx_;
    bool isRight_;
    velvane::Range range_;
    ClipPtr target_;
};

}  // namespace purrloft
