#pragma once
// The atlas "share": the SNS icons of the screenshot window.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_share.h"

namespace purrloft {

class TextureUtil_share : public AtlasAccessor<AtlasDefinition_share> {
public:
    PURRLOFT_IMAGES_share(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
