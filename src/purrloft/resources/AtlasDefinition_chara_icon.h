#pragma once
// The definition of the atlas "chara_icon": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_chara_icon : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_chara_icon() : velvane::AssetTextureAtlasDefinition("chara_icon") {}
};

}  // namespace purrloft
