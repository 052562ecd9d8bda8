/*
 * Shows a text field and keeps the control's size equal to what the text needs. Setters that can
 * change the extent of the text end in measure, which enlarges the field, reads the text bounds
 * and shrinks the field to fit. A finite explicit width switches from one line to wrapping.
 */
#include "runtime/controls/Label.h"

#include <algorithm>

#include "runtime/controls/Theme.h"

namespace rt::controls {

namespace {

// Wide and tall enough for any text a screen shows, so measuring never cuts it.
constexpr double kUnbounded = 4096;

}  // namespace

Label::Label(std::string text) {
    const Theme& theme = Theme::current();
    field_ = std::make_shared<TextField>(kUnbounded, kUnbounded, std::move(text), theme.fontName(), theme.fontSize,
                                         theme.textColor);
    field_->setHAlign("left");
    field_->setVAlign("top");
    field_->setTouchable(false);
    addChild(field_);
    measure();
}

void Label::setText(std::string text) {
    field_->setText(std::move(text));
    measure();
}

void Label::setFontSize(double size) {
    field_->setFontSize(size);
    measure();
}

void Label::setBold(bool b) {
    field_->setBold(b);
    measure();
}

void Label::setHAlign(std::string align) {
    field_->setHAlign(std::move(align));
    measure();
}

void Label::setWidth(double v) {
    // Anything but a positive finite width returns the label to a single line.
    explicitWidth_ = std::isfinite(v) && v > 0 ? v : NAN;
    measure();
}

void Label::measure() {
    const bool wraps = std::isfinite(explicitWidth_);
    field_->setWordWrap(wraps);
    field_->setWidth(wraps ? explicitWidth_ : kUnbounded);
    // The field still has the size of the last measurement, so it is opened up before the text is
    // measured again.
    field_->setHeight(kUnbounded);
    // One line is measured from the left; its box then fits it, whatever the alignment.
    const std::string align = field_->hAlign();
    if (!wraps) field_->setHAlign("left");
    const Rectangle text = field_->textBounds();
    field_->setHAlign(align);
    // Rounding up keeps fractions from being cut: a line ending at 83.2 gets a width of 84. When
    // wrapping, the width is the one set and only the height is measured.
    const double width = wraps ? explicitWidth_ : std::ceil(std::max(0.0, text.right()));
    const double height = std::ceil(std::max(0.0, text.bottom()));
    setControlSize(width, height);
    // The field stays at least 1 wide and high even when the measured size is 0.
    if (!wraps) field_->setWidth(std::max(1.0, width));
    field_->setHeight(std::max(1.0, height));
}

}  // namespace rt::controls
