#pragma once
// The atlas "room2": the tower's sky, roof, entrance and ground.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_room2.h"

namespace purrloft {

class TextureUtil_room2 : public AtlasAccessor<AtlasDefinition_room2> {
public:
    PURRLOFT_IMAGES_room2(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
