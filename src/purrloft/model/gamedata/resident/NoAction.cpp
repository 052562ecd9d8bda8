/*
 * Builds the actor from the stored name, clip id and flags, then lets ActionHelper place its
 * clips; a fresh actor is made on every call.
 */
#include "purrloft/model/gamedata/resident/NoAction.h"

#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/gamedata/resident/ActionHelper.h"
#include "purrloft/model/persistence/Floor.h"
#include "purrloft/scenes/apart/NoMoveActor.h"

namespace purrloft {

NoAction::NoAction(std::string name, std::string clipId, bool hasAppearAnime, bool hasTalkAnime)
    : name_(std::move(name)), clipId_(std::move(clipId)), hasAppearAnime_(hasAppearAnime), hasTalkAnime_(hasTalkAnime) {}

std::shared_ptr<CharaActionActor> NoAction::createActor(const Floor& floor, int32_t floorY, const RoomInfo&,
                                                        bool newlyMovedIn, int32_t centerX) const {
    auto actor = std::make_shared<NoMoveActor>(name_, clipId_, newlyMovedIn, hasAppearAnime_, hasTalkAnime_);
    // The position comes from the floor's own room kind, not from the room argument, so the
    // floor's roomId must be in the room table.
    ActionHelper::ajudstPos(*actor, *floor.roomInfo().position, floorY, centerX);
    return actor;
}

}  // namespace purrloft
