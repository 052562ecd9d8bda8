#pragma once
// A push button with a label on a nine-slice skin (up, down and disabled pictures of the theme
// unless set), as wide as its label unless a width is set. Dispatches Event::TRIGGERED when a
// press is released on it (see TouchPress: a press a scroll view takes over never triggers).
#include <cmath>
#include <memory>
#include <string>

#include "runtime/controls/Control.h"
#include "runtime/controls/Scale9Image.h"
#include "runtime/controls/TouchPress.h"
#include "runtime/display/TextField.h"

namespace rt::controls {

class Button : public Control {
public:
    explicit Button(std::string label = "");

    const std::string& label() const { return label_->text(); }
    void setLabel(std::string text);
    double fontSize() const { return label_->fontSize(); }
    void setFontSize(double size);
    bool isEnabled() const { return enabled_; }
    // A disabled button shows its disabled skin and ignores touches.
    void setEnabled(bool enabled);
    bool isDown() const { return press_.isDown(); }
    void setSkins(Scale9Textures up, Scale9Textures down, Scale9Textures disabled);

    // NaN (the default) follows the label for the width and the theme for the height.
    void setWidth(double v) override;
    void setHeight(double v) override;
    void setSize(double w, double h);
    double buttonWidth() const { return controlWidth(); }
    double buttonHeight() const { return controlHeight(); }
    const std::shared_ptr<TextField>& labelField() const { return label_; }

    const char* className() const override { return "Button"; }

protected:
    void onTouch(TouchEvent& event) override;
    void onLeftStage() override;

private:
    void refresh();

    Scale9Textures up_, down_, disabled_;
    Scale9ImagePtr skin_;
    std::shared_ptr<TextField> label_;
    TouchPress press_;
    bool enabled_ = true;
    double explicitWidth_ = NAN, explicitHeight_ = NAN;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace rt::controls
