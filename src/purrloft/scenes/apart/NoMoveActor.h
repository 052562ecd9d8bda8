#pragma once
// A resident that plays its standing clip in place.
#include "purrloft/scenes/apart/CharaActionActor.h"

namespace purrloft {

class NoMoveActor : public CharaActionActor {
public:
    // Makes its standing clip from the character bundle.
    NoMoveActor(std::string name, const std::string& clipId, bool newAdded, bool hasAppearAnime, bool hasTalkAnime);

    // The move-in clips, then the standing clip.
    std::vector<ClipPtr> allAnimationClip() const override;

    const ClipPtr& clip() const { return clip_; }

private:
    ClipPtr clip_;
};

}  // namespace purrloft
