#pragma once
// The nine-slice textures of the common atlas, each cut once on first use and kept until
// reset() (the second game's atlas swap drops them).
#include "runtime/controls/Scale9Textures.h"

namespace purrloft {

class MyScale9Texture {
public:
    MyScale9Texture() = delete;

    // The standard button background.
    static const rt::controls::Scale9Textures& buttonBgTexture();
    static const rt::controls::Scale9Textures& panelBgTexture();
    // Label chips and fields.
    static const rt::controls::Scale9Textures& fieldBgTexture();
    // Interface windows.
    static const rt::controls::Scale9Textures& uiBgTexture();

    // The next use cuts the sets again from the common atlas loaded then.
    static void reset();
};

}  // namespace purrloft
