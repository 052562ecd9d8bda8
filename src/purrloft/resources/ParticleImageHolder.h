#pragma once
// The star picture of the star-particle effects, a new picture object at every call.
#include <memory>

#include "runtime/data/Bitmap.h"
#include "velvane/display/texture/AssetClass.h"

namespace purrloft {

class ParticleImageHolder {
public:
    ParticleImageHolder() = delete;

    // The embedded star; create() gives an rt::Bitmap.
    static velvane::AssetClass star();
    static std::shared_ptr<rt::Bitmap> createStarBitmap();
};

}  // namespace purrloft
