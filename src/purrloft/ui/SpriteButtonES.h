#pragma once
// The button of rows and cells inside vertical scroll lists: a sprite button whose press is
// released once the finger has travelled 20 points up or down (the list is being scrolled) and
// that pushes only when released less than 15 points from where the press began.
#include <memory>

#include "velvane/display/button/SpriteButton.h"

namespace rt {
class Tween;
}

namespace purrloft {

class SpriteButtonES : public velvane::SpriteButton {
public:
    // A move this far (vertically) from the press releases it.
    static constexpr double RELEASE_DISTANCE = 20;
    // A release closer than this (vertically) pushes.
    static constexpr double PUSH_DISTANCE = 15;

    explicit SpriteButtonES(rt::DisplayObjectPtr upSprite, rt::DisplayObjectPtr downSprite = nullptr);

    double touchBeganY() const { return touchBeganY_; }

protected:
    void onTouch(rt::TouchEvent& event) override;
    // Rows and cells shrink about their centre while pressed; the pivot moves there on the first
    // press, so the layout keeps the top-left placement until then.
    void shrinkWhilePressed();

private:
    void scaleTo(double scale);

    double touchBeganY_ = 0;
    // Weak: the running tween holds the button, so the button must not hold it.
    std::weak_ptr<rt::Tween> curTween_;
    bool isPivotCenter_ = false;
};

}  // namespace purrloft
