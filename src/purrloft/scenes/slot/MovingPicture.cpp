/*
 * Moves one resident picture along the reel by a per-frame step. While moving, it signals once y
 * reaches CLIP_HEIGHT, and refresh sends it back with a new clip; moveStop switches to a run that
 * ends exactly at 0.
 */
#include "purrloft/scenes/slot/MovingPicture.h"

#include <algorithm>

#include "purrloft/scenes/slot/ResidentSlot.h"

namespace purrloft {

MovingPicture::MovingPicture(rt::VectorAnimClipPtr clip, int32_t cid, int index)
    : clip_(std::move(clip)), cid_(cid), index_(index) {
    addChild(clip_);
    clip_->play();
    setUpdateFunc([this](double dt) { moving(dt); });
}

// Capped at one cell, so a long frame cannot skip past a whole picture.
double MovingPicture::step(double dt) { return std::min(ResidentSlot::speed * dt, CLIP_HEIGHT); }

void MovingPicture::moving(double dt) {
    setY(y() + step(dt));
    if (y() >= CLIP_HEIGHT) {
        // Holds the picture alive while listeners run, even if one of them drops it.
        const auto keep = selfAs<MovingPicture>();
        sigReachGoal_.dispatch(keep);
    }
}

rt::VectorAnimClipPtr MovingPicture::refresh(rt::VectorAnimClipPtr clip, int32_t cid) {
    oldCid_ = cid_;
    cid_ = cid;
    // Subtracts three cells instead of setting a fixed place, which keeps the overshoot:
    // CLIP_HEIGHT + 4 becomes 4 - 2 * CLIP_HEIGHT, and the spacing stays even.
    setY(y() - 3 * CLIP_HEIGHT);
    auto old = clip_;
    if (old) old->removeFromParent();
    clip_ = std::move(clip);
    addChild(clip_);
    clip_->play();
    // The detached clip goes back to the caller, ready for reuse.
    return old;
}

void MovingPicture::moveStop() {
    setUpdateFunc([this](double dt) { stopping(dt); });
}

void MovingPicture::stopping(double dt) {
    setY(y() + step(dt));
    // Overshoot is trimmed: from -3 with a step of 5, y reaches 2 and is set to 0.
    if (y() < 0) return;
    setY(0);
    setUpdateFunc(noWork);
    sigStop_.dispatch();
}

void MovingPicture::stopMoving() { setUpdateFunc(noWork); }

}  // namespace purrloft
