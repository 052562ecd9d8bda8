#pragma once
// The blinking tap-to-continue mark: hidden for 0.4 s, fading in, shown for 1 s, fading out,
// over and over in frame time while it is on the stage.
#include "velvane/display/ActorSprite.h"

namespace purrloft {

class NextTapText : public velvane::ActorSprite {
public:
    static constexpr double HIDDEN_SECONDS = 0.4;
    static constexpr double SHOWN_SECONDS = 1;
    static constexpr double FADE_PER_SECOND = 3;

    NextTapText();

    // Transparent at once, then the blink from its hidden pause.
    void init();

private:
    void waitHidden(double dt);
    void fadeIn(double dt);
    void waitShown(double dt);
    void fadeOut(double dt);
};

}  // namespace purrloft
