#pragma once
// A resident that plays its standing clip in place.
#include "purrloft/scenes/apart/CharaActionActor.h"

namespace purrloft {

class NoMoveActor : public CharaActionActor {
public:
    // Makes its standing clip from the character bundle.
    NoMoveActor(std::string name, const std::string& clipId, bool newAdded, bool hasAppearAnime, bool hasTalkAnime);

    // The appear clip while it exists, else the talk clip, else the standing clip.
    ClipPtr currentAnimationClip() const override;
    // appear, talk (while they exist), standing.
    std::vector<ClipPtr> allAnimationClip() const override;

    const ClipPtr& clip() const { return clip_; }

protected:
    void procAfterAdded() override;

private:
    ClipPtr clip_;
};

}  // namespace purrloft
