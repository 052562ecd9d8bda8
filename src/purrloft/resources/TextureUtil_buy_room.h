#pragma once
// The atlas "buy_room": the room icons of the purchase list and the row background.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_buy_room.h"

namespace purrloft {

class TextureUtil_buy_room : public AtlasAccessor<AtlasDefinition_buy_room> {
public:
    PURRLOFT_IMAGES_buy_room(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
