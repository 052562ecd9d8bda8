#pragma once
// The definition of the atlas "room2": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_room2 : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_room2() : velvane::AssetTextureAtlasDefinition("room2") {}
};

}  // namespace purrloft
