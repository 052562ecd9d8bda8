#pragma once
// An on/off switch: a track with ON and OFF words and a thumb that slides to the chosen side. A
// tap flips it; a sideways swipe over it sets the side it swiped to. Every change of the state,
// by touch or by code, dispatches Event::CHANGE.
#include <memory>
#include <string>

#include "runtime/anim/Tween.h"
#include "runtime/controls/Control.h"
#include "runtime/controls/Scale3Image.h"
#include "runtime/controls/TouchPress.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"

namespace rt::controls {

class ToggleSwitch : public Control {
public:
    static constexpr double THUMB_DURATION = 0.15;  // seconds the thumb takes to slide

    ToggleSwitch();
    ~ToggleSwitch() override;

    bool isSelected() const { return selected_; }
    // animate: the thumb slides on the animation clock instead of jumping.
    void setIsSelected(bool selected, bool animate = false);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setTexts(std::string onText, std::string offText);
    const std::shared_ptr<Image>& thumb() const { return thumb_; }

    const char* className() const override { return "ToggleSwitch"; }

protected:
    void onTouch(TouchEvent& event) override;
    void onLeftStage() override { press_.cancel(); }

private:
    void refresh(bool animate);
    double thumbX(bool selected) const;

    Scale3Textures on_, off_;
    std::shared_ptr<Scale3Image> track_;
    std::shared_ptr<TextField> onText_, offText_;
    std::shared_ptr<Image> thumb_;
    TweenPtr slide_;
    TouchPress press_;
    double pressX_ = 0;
    bool selected_ = false;
    bool enabled_ = true;
};

using ToggleSwitchPtr = std::shared_ptr<ToggleSwitch>;

}  // namespace rt::controls
