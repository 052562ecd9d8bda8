/*
 * Feeds the base effect a design with a coin texture of its own, passed as a function so that the
 * picture is made when that function is called, not when the design is.
 */
#include "purrloft/ui/GetRentEffect.h"

#include <any>

#include "purrloft/resources/AssetCatalogue.h"
#include "runtime/data/Bitmap.h"
#include "velvane/display/texture/AssetClass.h"

namespace purrloft {

namespace {

// The coin picture embedded with the class.
rt::TexturePtr coinTexture() {
    // The cast throws if the asset yields anything but a bitmap.
    const auto bitmap = std::any_cast<rt::Bitmap>(velvane::AssetClass::picture(PURRLOFT_PARTICLE_COIN_FILE).create());
    return rt::Texture::fromBitmap(bitmap, 1);
}

ParticleEffect::Design& design() {
    static ParticleEffect::Design d{"particles/get_rent.pex", coinTexture, 0.8, nullptr, nullptr};
    return d;
}

}  // namespace

GetRentEffect::GetRentEffect(double x, double y) : ParticleEffect(design(), x, y, 0.1) {}

void GetRentEffect::resetForTest() { design().forget(); }

}  // namespace purrloft
