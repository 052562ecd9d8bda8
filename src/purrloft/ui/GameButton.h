#pragma once
// The game's standard text button: the common button background stretched to its size with
// the label centred over it in the standard font. Pressed it darkens and shrinks about its
// centre; released on it, it plays the button sound before any handler the screen added.
#include <memory>
#include <string>

#include "runtime/controls/Scale9Image.h"
#include "runtime/display/TextField.h"
#include "velvane/display/button/SpriteButton.h"

namespace rt {
class Tween;
}

namespace purrloft {

class GameButton : public velvane::SpriteButton {
public:
    static constexpr uint32_t TEXT_COLOR = 0x461B00;
    static constexpr uint32_t DOWN_COLOR = 0x999999;
    static constexpr double PRESS_SECONDS = 0.05;

    GameButton(const std::string& label, int fontSize, double width, double height);
    ~GameButton() override;

    // False: untouchable, background tinted and label black; true: the normal look.
    bool isEnable() const { return isEnable_; }
    void setIsEnable(bool enable);
    void setText(const std::string& text);
    const std::string& text() const { return label_->text(); }
    // The scale while pressed.
    double downScale = 0.95;

    const rt::controls::Scale9ImagePtr& background() const { return background_; }
    const rt::TextFieldPtr& label() const { return label_; }

private:
    void onDown();
    void onUp();
    void tweenScale(double scale);
    void stopTween();

    rt::controls::Scale9ImagePtr background_;
    rt::TextFieldPtr label_;
    bool pivotCentered_ = false;
    bool isEnable_ = true;
    // Weak: the tween holds the button as its target, and the animation clock holds the tween.
    std::weak_ptr<rt::Tween> tween_;
};

using GameButtonPtr = std::shared_ptr<GameButton>;

}  // namespace purrloft
