#pragma once
// The game's scene view: 320 x 357 points at y 28, between the header and the tab bar. Full-view
// overlays (the fever's darkening, the tutorial view) are laid over this band.
#include <cstdint>

namespace purrloft {

struct SceneConst {
    static constexpr int32_t VIEW_WIDTH = 320;
    static constexpr int32_t VIEW_HEIGHT = 357;
    static constexpr int32_t VIEW_Y = 28;
};

}  // namespace purrloft
