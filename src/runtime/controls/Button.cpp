/*
 * Draws a push button from a stretched skin and a centred label, and turns touches into TRIGGERED
 * events. Setters and touch changes store their state and then call refresh, which derives size,
 * skin and label placement from it again. TouchPress tracks the press, and the explicit sizes hold
 * NaN while a dimension is automatic.
 */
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
    // Touches pass by the skin; Control::hitTest still answers with the button itself for any
    // point inside its size.
    skin_->setTouchable(false);
    addChild(skin_);
    label_ = theme.createTextField(label);
    addChild(label_);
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
    // A press in progress is dropped, so enabling the button again does not show it held down.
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
    // Zero, negative and infinite sizes also mean automatic: setSize(0, 40) follows the label for
    // the width and fixes the height at 40.
    explicitWidth_ = std::isfinite(w) && w > 0 ? w : NAN;
    explicitHeight_ = std::isfinite(h) && h > 0 ? h : NAN;
    refresh();
}

void Button::refresh() {
    const Theme& theme = Theme::current();
    const double height = std::isfinite(explicitHeight_) ? explicitHeight_ : theme.buttonHeight;
    double width = explicitWidth_;
    if (!std::isfinite(width)) {
        // Measured at its full size; only a label wider than a set width shrinks.
        label_->setAutoScale(false);
        // The box is made huge and the text left-aligned so that the right edge of the text equals
        // its width; centred, it would include half the free space. The button is never narrower
        // than it is high.
        label_->setWidth(4096);
        label_->setHeight(4096);
        label_->setHAlign("left");
        width = std::max(height, std::ceil(label_->textBounds().right()) + 2 * theme.buttonPaddingX);
        label_->setAutoScale(true);
    }
    setControlSize(width, height);
    // Disabled wins over pressed, and pressed over up.
    skin_->setTextures(!enabled_ ? disabled_ : press_.isDown() ? down_ : up_);
    skin_->setSize(width, height);
    label_->setHAlign("center");
    label_->setVAlign("center");
    label_->setWidth(width);
    label_->setHeight(height);
    // Pressed, the label sinks with the face.
    label_->setY(press_.isDown() ? 1 : 0);
    label_->setColor(enabled_ ? theme.textColor : theme.disabledTextColor);
}

void Button::onLeftStage() {
    press_.cancel();
    refresh();
}

void Button::onTouch(TouchEvent& event) {
    if (!enabled_) return;
    const TouchPress::Change change = press_.handle(event, *this);
    if (change == TouchPress::Change::NONE) return;
    // The look is updated before listeners run, so they find the button already showing its new
    // state.
    refresh();
    if (change == TouchPress::Change::TRIGGERED) dispatchEventWith(Event::TRIGGERED);
}

}  // namespace rt::controls
