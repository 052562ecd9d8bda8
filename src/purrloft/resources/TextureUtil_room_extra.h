#pragma once
// The atlas "room_extra": the second game's room pictures and the floor border.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_room_extra.h"

namespace purrloft {

class TextureUtil_room_extra : public AtlasAccessor<AtlasDefinition_room_extra> {
public:
    PURRLOFT_IMAGES_room_extra(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
