#pragma once
// The atlas "chara_icon": the first game's resident icons.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_chara_icon.h"

namespace purrloft {

class TextureUtil_chara_icon : public AtlasAccessor<AtlasDefinition_chara_icon> {
public:
    PURRLOFT_IMAGES_chara_icon(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
