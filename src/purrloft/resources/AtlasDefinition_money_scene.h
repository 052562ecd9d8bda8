#pragma once
// The definition of the atlas "money_scene": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_money_scene : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_money_scene() : velvane::AssetTextureAtlasDefinition("money_scene") {}
};

}  // namespace purrloft
