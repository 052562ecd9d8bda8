/*
 * Shares one static design among all showings, so the configuration and the star texture made for
 * the first serve the later ones until resetForTest().
 */
#include "purrloft/ui/OccurFeverEffect.h"

namespace purrloft {

namespace {

ParticleEffect::Design& design() {
    static ParticleEffect::Design d{"particles/occur_fever.pex", ParticleEffect::starTexture, 0.8, nullptr, nullptr};
    return d;
}

}  // namespace

OccurFeverEffect::OccurFeverEffect(double x, double y, double lifespan) : ParticleEffect(design(), x, y, lifespan) {}

void OccurFeverEffect::resetForTest() { design().forget(); }

}  // namespace purrloft
