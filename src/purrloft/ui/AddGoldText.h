#pragma once
// The floating gain of gold: the amount and "G" in large yellow figures, centred on the point
// where it is placed, rising 50 points a second and fading out over its last 0.2 s of 0.6 s.
#include "velvane/display/ActorSprite.h"

namespace purrloft {

class AddGoldText : public velvane::ActorSprite {
public:
    static constexpr double LIFE = 0.6;
    static constexpr double SPEED = 50;
    static constexpr double FADE_FROM = 0.4;
    static constexpr double FADE_PER_SECOND = 5;

    explicit AddGoldText(double amount);
};

}  // namespace purrloft
