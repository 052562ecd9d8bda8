#pragma once
// The definition of the atlas "opening": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_opening : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_opening() : velvane::AssetTextureAtlasDefinition("opening") {}
};

}  // namespace purrloft
