/*
 * Wraps the star picture as an asset and copies the decoded rt::Bitmap into a fresh shared object
 * for the caller.
 */
#include "purrloft/resources/ParticleImageHolder.h"

#include <any>

#include "purrloft/resources/AssetCatalogue.h"

namespace purrloft {

velvane::AssetClass ParticleImageHolder::star() { return velvane::AssetClass::picture(PURRLOFT_PARTICLE_STAR_FILE); }

std::shared_ptr<rt::Bitmap> ParticleImageHolder::createStarBitmap() {
    return std::make_shared<rt::Bitmap>(std::any_cast<rt::Bitmap>(star().create()));
}

}  // namespace purrloft
