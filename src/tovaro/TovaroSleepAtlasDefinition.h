#pragma once
// The atlas "TovaroSleep" of the pause view.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace tovaro {

class TovaroSleepAtlasDefinition : public velvane::AssetTextureAtlasDefinition {
public:
    static constexpr const char* ID = "TovaroSleep";
    TovaroSleepAtlasDefinition();
};

}  // namespace tovaro
