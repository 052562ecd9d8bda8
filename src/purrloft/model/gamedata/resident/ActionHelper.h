#pragma once
// Places every clip of a resident actor in its room so that all of them share one x and one
// bottom line.
#include <cstdint>

namespace purrloft {

class CharaActionActor;
class Position;

class ActionHelper {
public:
    // centerX -1 takes the position's own x (one draw for all clips).
    static void ajudstPos(const CharaActionActor& actor, const Position& position, int32_t floorY, int32_t centerX);

    // How much lower the standing kind "daruma" stands in the second game.
    static constexpr int32_t DARUMA_SECOND_GAME_OFFSET = 29;
};

}  // namespace purrloft
