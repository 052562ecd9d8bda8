#pragma once
// The atlas "common": the first game's shared interface images.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_common.h"

namespace purrloft {

class TextureUtil_common : public AtlasAccessor<AtlasDefinition_common> {
public:
    PURRLOFT_IMAGES_common(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
