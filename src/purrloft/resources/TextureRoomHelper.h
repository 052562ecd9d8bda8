#pragma once
// The room pictures of the game in progress: every call answers from the atlas "room_extra" in
// the second game and from "room" otherwise, asking afresh each time. Both atlases name their
// pictures alike, so every room keeps its picture in the second game.
#include <string>

#include "runtime/display/Texture.h"

namespace purrloft {

class TextureRoomHelper {
public:
    TextureRoomHelper() = delete;
    static void load();
    static void destroy();
    // Throws the texture manager's error when the atlas of the game in progress is not loaded.
    static rt::TexturePtr getTexture(const std::string& name);
    // The strip between floors and the simple room.
    static rt::TexturePtr TX_border();
    static rt::TexturePtr TX_01simple();
};

}  // namespace purrloft
