#pragma once
// The definition of the atlas "work": its generated sheet (a picture) and atlas XML.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace purrloft {

class AtlasDefinition_work : public velvane::AssetTextureAtlasDefinition {
public:
    AtlasDefinition_work() : velvane::AssetTextureAtlasDefinition("work") {}
};

}  // namespace purrloft
