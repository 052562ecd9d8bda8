#pragma once
// The definition of the atlas "common_extra": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_common_extra : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_common_extra() : velvane::AssetTextureAtlasDefinition("common_extra") {}
};

}  // namespace purrloft
