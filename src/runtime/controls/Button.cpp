#include "runtime/controls/Button.h"

#include <algorithm>

#include "runtime/controls/Theme.h"

namespace rt::controls {

Button::Button(std::string label)
    : up_(Theme::current().scale9("button_up")),
      down_(Theme::current().scale9("button_down")),
      disabled_(Theme::current().scale9("button_disabled")) {
    const Theme& theme = Theme::current();
    skin_ = std::make_shared<Scale9Image>(up_);
    skin_->setTouchable(false);
    addChild(skin_);
    label_ = std::make_shared<TextField>(1, 1, std::move(label), theme.fontName(), theme.fontSize, theme.textColor);
    label_->setTouchable(false);
    label_->setWordWrap(false);
    label_->setAutoScale(true);  // a long text shrinks to its box
    addChild(label_);
    addEventListener(Event::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target() != this) return;
        press_.cancel();
        refresh();
    });
    refresh();
}

void Button::setLabel(std::string text) {
    label_->setText(std::move(text));
    refresh();
}

void Button::setFontSize(double size) {
    label_->setFontSize(size);
    refresh();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) press_.cancel();
    refresh();
}

void Button::setSkins(Scale9Textures up, Scale9Textures down, Scale9Textures disabled) {
    up_ = std::move(up);
    down_ = std::move(down);
    disabled_ = std::move(disabled);
    refresh();
}

void Button::setWidth(double v) { setSize(v, explicitHeight_); }
void Button::setHeight(double v) { setSize(explicitWidth_, v); }

void Button::setSize(double w, double h) {
    explicitWidth_ = std::isfinite(w) && w > 0 ? w : NAN;
    explicitHeight_ = std::isfinite(h) && h > 0 ? h : NAN;
    refresh();
}

void Button::refresh() {
    const Theme& theme = Theme::current();
    height_ = std::isfinite(explicitHeight_) ? explicitHeight_ : theme.buttonHeight;
    if (std::isfinite(explicitWidth_)) {
        width_ = explicitWidth_;
    } else {
        // Measured at its full size; only a label wider than a set width shrinks.
        label_->setAutoScale(false);
        label_->setWidth(4096);
        label_->setHeight(4096);
        label_->setHAlign("left");
        width_ = std::max(height_, std::ceil(label_->textBounds().right()) + 2 * theme.buttonPaddingX);
        label_->setAutoScale(true);
    }
    skin_->setTextures(!enabled_ ? disabled_ : press_.isDown() ? down_ : up_);
    skin_->setSize(width_, height_);
    label_->setHAlign("center");
    label_->setVAlign("center");
    label_->setWidth(width_);
    label_->setHeight(height_);
    // Pressed, the label sinks with the face.
    label_->setY(press_.isDown() ? 1 : 0);
    label_->setColor(enabled_ ? theme.textColor : theme.disabledTextColor);
}

void Button::onTouch(TouchEvent& event) {
    if (!enabled_) return;
    const TouchPress::Change change = press_.handle(event, *this);
    if (change == TouchPress::Change::NONE) return;
    refresh();
    if (change == TouchPress::Change::TRIGGERED) dispatchEventWith(Event::TRIGGERED);
}

Rectangle Button::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBox(width_, height_);
}

DisplayObject* Button::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    return Rectangle{0, 0, width_, height_}.contains(local.x, local.y) ? this : nullptr;
}

}  // namespace rt::controls
