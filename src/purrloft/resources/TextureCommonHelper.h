#pragma once
// The shared interface images of the game in progress: every call answers from the atlas
// "common_extra" in the second game and from "common" otherwise, asking afresh each time.
#include <string>

#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/AtlasAccessor.h"
#include "runtime/display/Texture.h"

namespace purrloft {

class TextureCommonHelper {
public:
    TextureCommonHelper() = delete;

    static void load();
    static void destroy();
    // In the second game: releases "common" and loads "common_extra"; in the first, nothing.
    static void reload();
    // Throws the texture manager's error when the atlas of the game in progress is not loaded.
    static rt::TexturePtr getTexture(const std::string& name);

    PURRLOFT_IMAGES_common(PURRLOFT_ATLAS_IMAGE)
};

}  // namespace purrloft
