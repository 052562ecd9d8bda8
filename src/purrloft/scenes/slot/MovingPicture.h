#pragma once
// One cell of the resident reel: a resident's clip moving down the window; it signals when it
// has left the window at the bottom and, in its stopping movement, when it has come to rest
// filling the window.
#include <cstdint>
#include <memory>

#include "runtime/anim/VectorAnimClip.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/ActorSprite.h"

namespace purrloft {

class MovingPicture : public velvane::ActorSprite {
public:
    static constexpr double CLIP_HEIGHT = 180;

    MovingPicture(rt::VectorAnimClipPtr clip, int32_t cid, int index);

    // Shows the new clip of the resident id, moves up by three cells and answers the clip shown
    // before; the id shown before becomes oldCid.
    rt::VectorAnimClipPtr refresh(rt::VectorAnimClipPtr clip, int32_t cid);
    // Moves on until its y is 0 or more, then rests at 0 and signals sigStop.
    void moveStop();
    // Stands still for good.
    void stopMoving();

    int32_t cid() const { return cid_; }
    int32_t oldCid() const { return oldCid_; }
    int index() const { return index_; }
    const rt::VectorAnimClipPtr& clip() const { return clip_; }
    rt::Signal<const std::shared_ptr<MovingPicture>&>& sigReachGoal() { return sigReachGoal_; }
    rt::Signal<>& sigStop() { return sigStop_; }

private:
    // This frame's way down: at most one cell, so a long frame cannot carry a picture past the
    // next one.
    static double step(double dt);
    void moving(double dt);
    void stopping(double dt);

    rt::VectorAnimClipPtr clip_;
    int32_t cid_;
    int32_t oldCid_ = -1;
    int index_;
    rt::Signal<const std::shared_ptr<MovingPicture>&> sigReachGoal_;
    rt::Signal<> sigStop_;
};

using MovingPicturePtr = std::shared_ptr<MovingPicture>;

}  // namespace purrloft
