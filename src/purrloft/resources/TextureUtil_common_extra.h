#pragma once
// The atlas "common_extra": the second game's shared interface images.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_common_extra.h"

namespace purrloft {

class TextureUtil_common_extra : public AtlasAccessor<AtlasDefinition_common_extra> {
public:
    PURRLOFT_IMAGES_common_extra(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
