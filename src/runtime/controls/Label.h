#pragma once
// A text in the theme's font and colour whose size follows its text: one line as wide as the
// text, or, once a width is set, lines wrapped to that width and as high as they take.
#include <cmath>
#include <memory>
#include <string>

#include "runtime/controls/Control.h"
#include "runtime/display/TextField.h"

namespace rt::controls {

class Label : public Control {
public:
    explicit Label(std::string text = "");

    const std::string& text() const { return field_->text(); }
    void setText(std::string text);
    double fontSize() const { return field_->fontSize(); }
    void setFontSize(double size);
    uint32_t color() const { return field_->color(); }
    void setColor(uint32_t rgb) { field_->setColor(rgb); }
    bool bold() const { return field_->bold(); }
    void setBold(bool b);
    // "left", "center" or "right", within the set width.
    void setHAlign(std::string align);
    // A width wraps the text; NaN (the default) keeps it on one line.
    void setWidth(double v) override;
    double explicitWidth() const { return explicitWidth_; }
    // The measured size of the text.
    double textWidth() const { return controlWidth(); }
    double textHeight() const { return controlHeight(); }
    const std::shared_ptr<TextField>& textField() const { return field_; }

    const char* className() const override { return "Label"; }

private:
    void measure();
    std::shared_ptr<TextField> field_;
    double explicitWidth_ = NAN;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace rt::controls
