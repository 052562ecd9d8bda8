#pragma once
// The built-in animation archives; each create() reads the archive's bytes afresh
// (std::vector<uint8_t>). baito_fever holds the fever announcement, chara_budles the residents
// of the first game and chara_extra_budles those of the second.
#include "purrloft/resources/AssetCatalogue.h"
#include "velvane/display/texture/AssetClass.h"

namespace purrloft {

class EmbedAnim {
public:
    EmbedAnim() = delete;

#define PURRLOFT_ANIM_ITEM(name) static velvane::AssetClass name();
    PURRLOFT_ANIM_ARCHIVES(PURRLOFT_ANIM_ITEM)
#undef PURRLOFT_ANIM_ITEM
};

}  // namespace purrloft
