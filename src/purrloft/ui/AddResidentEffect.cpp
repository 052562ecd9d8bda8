/*
 * Binds the base effect to a single design held in a function static, which showings share until
 * resetForTest makes it forget.
 */
#include "purrloft/ui/AddResidentEffect.h"

namespace purrloft {

namespace {

ParticleEffect::Design& design() {
    static ParticleEffect::Design d{"particles/add_resident.pex", ParticleEffect::starTexture, 0.8, nullptr, nullptr};
    return d;
}

}  // namespace

AddResidentEffect::AddResidentEffect(double x, double y) : ParticleEffect(design(), x, y, 0.3) {}

void AddResidentEffect::resetForTest() { design().forget(); }

}  // namespace purrloft
