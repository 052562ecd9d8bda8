#pragma once
// The atlas "money_scene": the money screen's rent box, coin pile and buttons.
#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "purrloft/resources/AtlasDefinition_money_scene.h"

namespace purrloft {

class TextureUtil_money_scene : public AtlasAccessor<AtlasDefinition_money_scene> {
public:
    PURRLOFT_IMAGES_money_scene(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
