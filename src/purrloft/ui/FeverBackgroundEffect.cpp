/*
 * Gives the base effect a design kept in a function static, shared between showings, and UNLIMITED
 * where other effects pass a number of seconds.
 */
#include "purrloft/ui/FeverBackgroundEffect.h"

namespace purrloft {

namespace {

ParticleEffect::Design& design() {
    static ParticleEffect::Design d{"particles/fever_background.pex", ParticleEffect::starTexture, 1, nullptr, nullptr};
    return d;
}

}  // namespace

FeverBackgroundEffect::FeverBackgroundEffect(double x, double y) : ParticleEffect(design(), x, y, UNLIMITED) {}

void FeverBackgroundEffect::resetForTest() { design().forget(); }

}  // namespace purrloft
