#pragma once
// The atlas "chara_icon_extra": the second game's resident icons.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_chara_icon_extra.h"

namespace purrloft {

class TextureUtil_chara_icon_extra : public AtlasAccessor<AtlasDefinition_chara_icon_extra> {
public:
    PURRLOFT_IMAGES_chara_icon_extra(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
