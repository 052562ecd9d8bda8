#pragma once
// The definition of the atlas "share": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_share : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_share() : velvane::AssetTextureAtlasDefinition("share") {}
};

}  // namespace purrloft
