#pragma once
// The atlas "room": the first game's room pictures and the floor border.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_room.h"

namespace purrloft {

class TextureUtil_room : public AtlasAccessor<AtlasDefinition_room> {
public:
    PURRLOFT_IMAGES_room(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
