#pragma once
// Sizes of one floor of the tower, by which the close-ups place their single room picture.

namespace purrloft {

struct ApartConst {
    static constexpr int ROOM_WIDTH = 320;
    static constexpr int ROOM_HEIGHT = 120;
    static constexpr int BOARDER_HEIGHT = 15;
    // The enlargement of every tower piece and of a close-up's room picture.
    static constexpr double ROOM_SCALE = 1.333;
    // y of a close-up's room picture and of the strip under it.
    static constexpr int ROOM_Y = 28 + BOARDER_HEIGHT + 10;
    static constexpr int BORDER_Y = 28 + BOARDER_HEIGHT + ROOM_HEIGHT + 9;
};

}  // namespace purrloft
