#pragma once
// The atlas "opening": the story scenes' background, landlord and balloon tail.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_opening.h"

namespace purrloft {

class TextureUtil_opening : public AtlasAccessor<AtlasDefinition_opening> {
public:
    PURRLOFT_IMAGES_opening(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
