#pragma once
// The rising "レベルアップ": 40 points a second for 1 s, fading out over its last 0.2 s, then gone.
#include "velvane/display/ActorSprite.h"

namespace purrloft {

class LevelupText : public velvane::ActorSprite {
public:
    static constexpr double LIFE = 1;
    static constexpr double SPEED = 40;
    static constexpr double FADE_FROM = 0.8;
    static constexpr double FADE_PER_SECOND = 5;

    LevelupText();
};

}  // namespace purrloft
