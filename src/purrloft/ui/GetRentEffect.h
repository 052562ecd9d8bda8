#pragma once
// The sparkle of coins over the rent box when rent is collected: 0.1 s of emission.
#include "purrloft/ui/ParticleEffect.h"

namespace purrloft {

class GetRentEffect : public ParticleEffect {
public:
    GetRentEffect(double x, double y);

    // Tests: the next showing makes the class's configuration and texture again.
    static void resetForTest();
};

}  // namespace purrloft
