#pragma once
// The atlas "debt": the debt screen's background, landlord and balloon tail.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_debt.h"

namespace purrloft {

class TextureUtil_debt : public AtlasAccessor<AtlasDefinition_debt> {
public:
    PURRLOFT_IMAGES_debt(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
