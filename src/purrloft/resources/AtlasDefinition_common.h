#pragma once
// The definition of the atlas "common": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_common : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_common() : velvane::AssetTextureAtlasDefinition("common") {}
};

}  // namespace purrloft
