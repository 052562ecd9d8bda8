#pragma once
// The burst of stars when a fever starts (2.5 s of emission unless given), and the openings'
// stars with an unlimited emission.
#include "purrloft/ui/ParticleEffect.h"

namespace purrloft {

class OccurFeverEffect : public ParticleEffect {
public:
    static constexpr double DEFAULT_LIFESPAN = 2.5;

    OccurFeverEffect(double x, double y, double lifespan = DEFAULT_LIFESPAN);

    // Tests: the next showing makes the class's configuration and texture again.
    static void resetForTest();
};

}  // namespace purrloft
