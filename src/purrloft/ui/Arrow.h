#pragma once
// The guide arrow over a tab: it stands on its tip at the point where it is placed and bounces
// while it is on the stage.
#include "runtime/display/Image.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class Arrow : public velvane::VelvaneSprite {
public:
    static constexpr double DOWN_SECONDS = 0.4;
    static constexpr double UP_SECONDS = 0.3;

    Arrow();

    const rt::ImagePtr& img() const { return img_; }

private:
    void bounce();
    void stop();

    rt::ImagePtr img_;
    bool onStage_ = false;
};

}  // namespace purrloft
