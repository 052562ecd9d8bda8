#pragma once
// The stars that rain over the work screen while a fever runs: it emits until removed.
#include "purrloft/ui/ParticleEffect.h"

namespace purrloft {

class FeverBackgroundEffect : public ParticleEffect {
public:
    FeverBackgroundEffect(double x, double y);

    // Tests: the next showing makes the class's configuration and texture again.
    static void resetForTest();
};

}  // namespace purrloft
