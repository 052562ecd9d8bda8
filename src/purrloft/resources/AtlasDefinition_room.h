#pragma once
// The definition of the atlas "room": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_room : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_room() : velvane::AssetTextureAtlasDefinition("room") {}
};

}  // namespace purrloft
