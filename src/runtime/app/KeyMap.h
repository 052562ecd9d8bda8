#pragma once
// Translates the window system's keys (SDL key symbols and modifiers) into the runtime's key
// and character codes.
#include <cstdint>

namespace rt {

class KeyMap {
public:
    // The runtime's key code of an SDL key symbol (Escape is the phone's BACK); 0 for keys the
    // runtime does not number.
    static uint32_t keyCode(int32_t sdlKeySym);
    // The ASCII character the key types with those SDL modifiers, or 0 (other text comes as
    // text input).
    static uint32_t charCode(int32_t sdlKeySym, uint16_t sdlMod);
};

}  // namespace rt
