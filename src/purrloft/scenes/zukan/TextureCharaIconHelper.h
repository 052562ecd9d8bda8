#pragma once
// The resident icons, the blank room and its border of the game in progress: every call answers
// from the atlas "chara_icon_extra" in the second game and from "chara_icon" otherwise, asking
// afresh each time.
#include <string>

#include "runtime/display/Texture.h"

namespace purrloft {

class TextureCharaIconHelper {
public:
    TextureCharaIconHelper() = delete;

    static void load();
    static void destroy();
    // Throws the texture manager's error when the atlas of the game in progress is not loaded.
    static rt::TexturePtr getTexture(const std::string& name);
    static rt::TexturePtr TX_border();
    static rt::TexturePtr TX_00blank();
};

}  // namespace purrloft
