/*
 * Gives every non-null clip of an actor one shared x, read once from the position or worked out
 * from centerX, then a y from its own height, so clips of different heights stand on one bottom
 * line.
 */
#include "purrloft/model/gamedata/resident/ActionHelper.h"

#include <cmath>

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/resident/Position.h"
#include "purrloft/scenes/apart/CharaActionActor.h"

namespace purrloft {

void ActionHelper::ajudstPos(const CharaActionActor& actor, const Position& position, int32_t floorY,
                             int32_t centerX) {
    std::vector<CharaActionActor::ClipPtr> clips;
    for (auto& clip : actor.allAnimationClip()) {
        if (clip) clips.push_back(clip);
    }
    double x = position.startX();
    // Centres by the first clip's width: centerX 160 and width 60 give x 130.
    if (centerX != -1 && !clips.empty()) x = std::trunc(centerX - clips.front()->width() / 2);
    const bool lower = $g().isSecondGame() && actor.charaName == "daruma";
    for (auto& clip : clips) {
        clip->setX(x);
        double y = floorY + position.startBottomY() - clip->height();
        if (lower) y += DARUMA_SECOND_GAME_OFFSET;
        clip->setY(y);
    }
}

}  // namespace purrloft
