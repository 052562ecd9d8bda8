#pragma once
// A texture button: shows the down texture (or the up one scaled by scaleWhenDown), tinted by
// colorWhenDown, while pressed, and dispatches "triggered" when a press that began on it ends
// on it. A press that strays more than MAX_DRAG_DIST outside its bounds is let go. A hit on any
// of its children hits the button itself, so an added transparent quad widens its touch area.
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Touch.h"
#include "runtime/signals/Signal.h"

namespace rt {

class Button : public DisplayObjectContainer {
public:
    static constexpr double MAX_DRAG_DIST = 50;

    Button(TexturePtr upState, std::string text = "", TexturePtr downState = nullptr);

    const TexturePtr& upState() const { return upState_; }
    const TexturePtr& downState() const { return downState_; }
    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double v) { scaleWhenDown_ = v; }
    uint32_t colorWhenDown() const { return colorWhenDown_; }
    void setColorWhenDown(uint32_t rgb) { colorWhenDown_ = rgb; }
    double alphaWhenDisabled() const { return alphaWhenDisabled_; }
    void setAlphaWhenDisabled(double v) { alphaWhenDisabled_ = v; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool isDown() const { return down_; }

    const std::string& text() const;
    void setText(const std::string& t);
    // The label field, made on first access.
    TextField& textField();

    // Sent when a press begins, with the button.
    Signal<Button&>& sigDown() { return sigDown_; }
    // Replaces both textures; the face keeps its place.
    void _replaceTexture(TexturePtr upState, TexturePtr downState = nullptr);

    DisplayObject* hitTest(Point local) override;
    const char* className() const override { return "Button"; }

private:
    void onTouch(TouchEvent& event);
    void setDown(bool down);
    bool isStrayed(const Touch& touch) const;

    TexturePtr upState_, downState_;
    std::shared_ptr<Sprite> contents_;
    std::shared_ptr<Image> body_;
    std::shared_ptr<TextField> label_;
    double scaleWhenDown_ = 1.0;
    uint32_t colorWhenDown_ = 0xFFFFFF;
    double alphaWhenDisabled_ = 0.5;
    bool enabled_ = true;
    bool down_ = false;
    Signal<Button&> sigDown_;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace rt
