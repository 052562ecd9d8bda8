#pragma once
// The sparkles of a resident moving in and of a job level-up: 0.3 s of emission.
#include "purrloft/ui/ParticleEffect.h"

namespace purrloft {

class AddResidentEffect : public ParticleEffect {
public:
    AddResidentEffect(double x, double y);

    // Tests: the next showing makes the class's configuration and texture again.
    static void resetForTest();
};

}  // namespace purrloft
