#pragma once
// Base of the resident actors: a frame-loop actor that drives a resident's clips. A resident that
// has just moved in plays its appear clip, then its talk clip under a balloon with one of its
// move-in lines, and only then its ordinary behaviour. The clips it puts on display go into the
// container it was given when it was made (its floor slot's layer), never into whatever scene
// happens to run. A step that fails takes the actor off the frame loop for good.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/VectorAnimClip.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "velvane/InvisibleActor.h"

namespace tovaro {
class StandardTextFukidashi;
}

namespace purrloft {

class CharaActionActor : public velvane::InvisibleActor {
public:
    using ClipPtr = std::shared_ptr<rt::DisplayObject>;

    // Seconds of the appear phase and of the talk phase.
    static constexpr double APPEAR_TIME = 1.7;
    static constexpr double TALK_TIME = 3.7;

    // Newly moved in, it makes the appear clip and the talk clip the kind has and starts with the
    // appear phase; otherwise it starts with its ordinary behaviour.
    CharaActionActor(std::string charaName, bool newAdded, bool hasAppearAnime, bool hasTalkAnime);
    ~CharaActionActor() override;

    // The clip on display now.
    virtual ClipPtr currentAnimationClip() const;
    // Every clip of the actor in a fixed order; the model's placement sets them all.
    virtual std::vector<ClipPtr> allAnimationClip() const;

    // Where the actor puts the clips it shows; set by whoever makes it a slot's actor.
    void setContainer(const std::shared_ptr<rt::DisplayObjectContainer>& container) { container_ = container; }
    // True once a step has failed and the actor has left the frame loop; it never rejoins.
    bool isFailed() const { return failed_; }
    // Takes the balloon off its parent and forgets it.
    void removeFukidashi();

    std::string charaName;
    std::shared_ptr<tovaro::StandardTextFukidashi> fukidashi;

    bool newAdded() const { return newAdded_; }
    bool hasAppearAnime() const { return hasAppearAnime_; }
    bool hasTalkAnime() const { return hasTalkAnime_; }
    const ClipPtr& appearClip() const { return appearClip_; }
    const ClipPtr& talkClip() const { return talkClip_; }
    double passTime() const { return passTime_; }

protected:
    // Puts the ordinary clip on display when the move-in sequence ends; the base does nothing.
    virtual void procAfterAdded() {}
    // The ordinary behaviour's step with the frame time; the base does nothing.
    virtual void defaultUpdate(double) {}
    // Starts the ordinary behaviour.
    void useDefaultUpdateFunction();
    // The container the actor was given; throws when it has none (or it is gone).
    std::shared_ptr<rt::DisplayObjectContainer> container() const;
    // Adds the clip to the container and plays it.
    void show(const ClipPtr& clip) const;
    // Runs a step; a failure takes the actor off the frame loop.
    void guarded(const std::function<void()>& step);

private:
    void appearPhase(double dt);
    void talkPhase(double dt);
    void showFukidashi();

    bool newAdded_;
    bool hasAppearAnime_;
    bool hasTalkAnime_;
    bool failed_ = false;
    ClipPtr appearClip_;
    ClipPtr talkClip_;
    double passTime_ = 0;
    std::weak_ptr<rt::DisplayObjectContainer> container_;
};

}  // namespace purrloft
