#pragma once
// The definition of the atlas "buy_room": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_buy_room : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_buy_room() : velvane::AssetTextureAtlasDefinition("buy_room") {}
};

}  // namespace purrloft
