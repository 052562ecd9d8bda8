/*
 * String values that FukidashiBackground compares by content to choose a tail. The one-word values
 * select the straight tail and the two-part ones the curved tail, where the first part names the
 * side of the balloon it sits on.
 */
#pragma once
// The twelve directions a speech balloon's tail can point in.
namespace tovaro {

class Direct {
public:
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* TOP = "top";
    static constexpr const char* BOTTOM = "bottom";
    static constexpr const char* LEFT_UP = "left_up";
    static constexpr const char* LEFT_DOWN = "left_down";
    static constexpr const char* RIGHT_UP = "right_up";
    static constexpr const char* RIGHT_DOWN = "right_down";
    static constexpr const char* TOP_LEFT = "top_left";
    static constexpr const char* TOP_RIGHT = "top_right";
    static constexpr const char* BOTTOM_LEFT = "bottom_left";
    static constexpr const char* BOTTOM_RIGHT = "bottom_right";
};

}  // namespace tovaro
