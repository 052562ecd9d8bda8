#pragma once
// The definition of the atlas "debt": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_debt : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_debt() : velvane::AssetTextureAtlasDefinition("debt") {}
};

}  // namespace purrloft
