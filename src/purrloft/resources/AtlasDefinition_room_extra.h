#pragma once
// The definition of the atlas "room_extra": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_room_extra : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_room_extra() : velvane::AssetTextureAtlasDefinition("room_extra") {}
};

}  // namespace purrloft
