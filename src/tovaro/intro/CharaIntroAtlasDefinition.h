#pragma once
// The atlas "CharaIntro" of the introduction scene: the franchise's four characters.
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace tovaro {

class CharaIntroAtlasDefinition : public velvane::AssetTextureAtlasDefinition {
public:
    static constexpr const char* ID = "CharaIntro";
    CharaIntroAtlasDefinition();
};

}  // namespace tovaro
