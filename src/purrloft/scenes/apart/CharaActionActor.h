#pragma once
// Base of the resident actors: the kind's action name and the move-in clips.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "velvane/InvisibleActor.h"

namespace purrloft {

class CharaActionActor : public velvane::InvisibleActor {
public:
    using ClipPtr = std::shared_ptr<rt::DisplayObject>;

    // Newly moved in, it makes the appear clip and the talk clip the kind has.
    CharaActionActor(std::string charaName, bool newAdded, bool hasAppearAnime, bool hasTalkAnime);

    // Every clip of the actor: the appear and talk clips while they exist, then the ordinary ones.
    virtual std::vector<ClipPtr> allAnimationClip() const;

    std::string charaName;
    bool newAdded() const { return newAdded_; }
    bool hasAppearAnime() const { return hasAppearAnime_; }
    bool hasTalkAnime() const { return hasTalkAnime_; }
    const ClipPtr& appearClip() const { return appearClip_; }
    const ClipPtr& talkClip() const { return talkClip_; }

private:
    bool newAdded_;
    bool hasAppearAnime_;
    bool hasTalkAnime_;
    ClipPtr appearClip_;
    ClipPtr talkClip_;
};

}  // namespace purrloft
