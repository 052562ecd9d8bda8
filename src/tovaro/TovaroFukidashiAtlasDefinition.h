#pragma once
// The atlas "TovaroFukidashi" of the speech balloons and the house mini banner.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace tovaro {

class TovaroFukidashiAtlasDefinition : public velvane::AssetTextureAtlasDefinition {
public:
    static constexpr const char* ID = "TovaroFukidashi";
    TovaroFukidashiAtlasDefinition();
};

}  // namespace tovaro
