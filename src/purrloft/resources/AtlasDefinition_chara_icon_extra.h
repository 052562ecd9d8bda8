#pragma once
// The definition of the atlas "chara_icon_extra": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_chara_icon_extra : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_chara_icon_extra() : velvane::AssetTextureAtlasDefinition("chara_icon_extra") {}
};

}  // namespace purrloft
