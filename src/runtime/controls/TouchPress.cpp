/*
 * Follows one touch by its id from its start on the owner to its release and turns its events into
 * press changes. While no id is held, just a beginning touch is looked for; after that other
 * touches are ignored until the release or a cancel clears the id.
 */
#include "runtime/controls/TouchPress.h"

#include "runtime/display/Stage.h"

namespace rt::controls {

TouchPress::Change TouchPress::handle(const TouchEvent& event, DisplayObject& owner) {
    if (id_ < 0) {
        const Touch* began = event.getTouch(&owner, TouchPhase::BEGAN);
        if (!began) return Change::NONE;
        id_ = began->id;
        down_ = true;
        lost_ = false;
        return Change::DOWN;
    }
    const Touch* touch = nullptr;
    for (const Touch& t : event.touches()) {
        if (t.id == id_ && t.isTouching(&owner)) touch = &t;
    }
    if (!touch || (touch->phase != TouchPhase::MOVED && touch->phase != TouchPhase::ENDED)) return Change::NONE;
    const Stage* stage = owner.stage();
    if (DisplayObject* claimant = stage ? stage->touchClaimant(id_) : nullptr; claimant && claimant != &owner)
        lost_ = true;
    const Rectangle b = owner.getBounds(nullptr);
    const double x = touch->globalX, y = touch->globalY;
    const bool inside = !lost_ && x >= b.left() - MARGIN && x <= b.right() + MARGIN && y >= b.top() - MARGIN &&
                        y <= b.bottom() + MARGIN;
    if (touch->phase == TouchPhase::MOVED) {
        if (inside == down_) return Change::NONE;
        down_ = inside;
        return down_ ? Change::DOWN : Change::UP;
    }
    // A release on the owner completes the press, also after the touch strayed and came back.
    const bool wasDown = down_;
    id_ = -1;
    down_ = false;
    // A claimed touch is never inside, so its release gives UP at most, and NONE when an earlier
    // move has already reported UP.
    if (inside) return Change::TRIGGERED;
    return wasDown ? Change::UP : Change::NONE;
}

void TouchPress::cancel() {
    id_ = -1;
    down_ = false;
    lost_ = false;
}

}  // namespace rt::controls
