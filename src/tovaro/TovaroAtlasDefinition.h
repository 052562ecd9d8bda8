#pragma once
// The atlas "TovaroUi" of the platform's interface kit.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace tovaro {

class TovaroAtlasDefinition : public velvane::AssetTextureAtlasDefinition {
public:
    static constexpr const char* ID = "TovaroUi";
    TovaroAtlasDefinition();
};

}  // namespace tovaro
