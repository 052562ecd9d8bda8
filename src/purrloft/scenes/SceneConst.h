#pragma once
// The game's scene view: 320 x 357 points at y 28, between the header and the tab bar.

namespace purrloft {

struct SceneConst {
    static constexpr double VIEW_WIDTH = 320;
    static constexpr double VIEW_HEIGHT = 357;
    static constexpr double VIEW_Y = 28;
};

}  // namespace purrloft
