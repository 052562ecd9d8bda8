/*
 * Turns touch phases into a pressed or released look and into the button's events. The face image,
 * and a label once one is needed, sit in an inner sprite that takes the press scale, its offset
 * and the disabled alpha, so the button's own transform and alpha stay the caller's. onTouch
 * decides when a press starts and ends, and setDown applies the look.
 */
#include "runtime/display/Button.h"

#include "runtime/base/Error.h"

namespace rt {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

}  // namespace

Button::Button(TexturePtr upState, std::string text, TexturePtr downState)
    : upState_(std::move(upState)), downState_(std::move(downState)) {
    if (!upState_) throw ArgumentError("Texture cannot be null");
    body_ = std::make_shared<Image>(upState_);
    contents_ = std::make_shared<Sprite>();
    contents_->addChild(body_);
    addChild(contents_);
    addEventListener(Event::TOUCH, [this](Event& event) { onTouch(static_cast<TouchEvent&>(event)); });
    if (!text.empty()) setText(text);
}

void Button::setEnabled(bool v) {
    enabled_ = v;
    contents_->setAlpha(v ? 1.0 : alphaWhenDisabled_);
    // A press under way is let go here without a trigger, because onTouch ignores touches while
    // disabled and could not release it.
    if (!v && down_) setDown(false);
}

const std::string& Button::text() const {
    static const std::string empty;
    return label_ ? label_->text() : empty;
}

void Button::setText(const std::string& t) {
    // Clearing a text that was never set must not create a label.
    if (t.empty() && !label_) return;
    textField().setText(t);
}

TextField& Button::textField() {
    if (!label_) {
        label_ = std::make_shared<TextField>(upState_->width(), upState_->height(), "");
        // The label takes no touches itself; hits come from the face beneath it.
        label_->setTouchable(false);
        contents_->addChild(label_);
    }
    return *label_;
}

void Button::_replaceTexture(TexturePtr upState, TexturePtr downState) {
    if (!upState) throw ArgumentError("Texture cannot be null");
    upState_ = std::move(upState);
    downState_ = std::move(downState);
    // A pressed button stays pressed across the swap, falling back to the up texture when there is
    // no down one.
    body_->setTexture(down_ && downState_ ? downState_ : upState_);
    body_->readjustSize();
}

DisplayObject* Button::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    return DisplayObjectContainer::hitTest(local) ? this : nullptr;
}

bool Button::isStrayed(const Touch& touch) const {
    // Global bounds, to match the touch's global position. With a right edge at 300, x = 350 still
    // counts as inside and 351 has strayed.
    const Rectangle r = getBounds(nullptr);
    return touch.globalX < r.left() - MAX_DRAG_DIST || touch.globalY < r.top() - MAX_DRAG_DIST ||
           touch.globalX > r.right() + MAX_DRAG_DIST || touch.globalY > r.bottom() + MAX_DRAG_DIST;
}

void Button::onTouch(TouchEvent& event) {
    const Touch* found = event.getTouch(this);
    if (!enabled_ || !found) return;
    const Touch touch = *found;
    // Listeners below may drop the last owner of the button.
    auto keep = weak_from_this().lock();
    if (touch.phase == TouchPhase::BEGAN && !down_) {
        setDown(true);
        sigDown_.dispatch(*this);
    } else if (touch.phase == TouchPhase::MOVED && down_) {
        if (isStrayed(touch)) setDown(false);
    } else if (touch.phase == TouchPhase::ENDED && down_) {
        // A release far away without a move in between is no trigger either.
        const bool inside = !isStrayed(touch);
        // Released before the dispatch, so listeners see the button up, but after the stray test,
        // because releasing can change the bounds.
        setDown(false);
        if (inside) dispatchEventWith(Event::TRIGGERED, true);
    }
}

void Button::setDown(bool down) {
    down_ = down;
    if (down && downState_) {
        body_->setTexture(downState_);
        body_->setColor(colorWhenDown_);
    } else if (down) {
        contents_->setScale(scaleWhenDown_);
        // Keeps the shrunken face centred: at scale 0.9 a body 100 wide moves right by 5, leaving
        // 5 free on both sides.
        contents_->setPosition((1.0 - scaleWhenDown_) / 2.0 * body_->width(),
                               (1.0 - scaleWhenDown_) / 2.0 * body_->height());
        body_->setColor(colorWhenDown_);
    } else {
        // Undoes both pressed looks, so it need not know which one was applied.
        body_->setTexture(upState_);
        contents_->setScale(1.0);
        contents_->setPosition(0, 0);
        body_->setColor(kWhite);
    }
}

}  // namespace rt
