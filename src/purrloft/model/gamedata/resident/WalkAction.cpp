/*
 * Creates both direction clips, picks a starting direction, derives the walking range from the
 * room argument and passes all of it to a new WalkActionActor. ActionHelper then places the clips,
 * using the position of the floor's own room kind.
 */
#include "purrloft/model/gamedata/resident/WalkAction.h"

#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/gamedata/resident/ActionHelper.h"
#include "purrloft/model/persistence/Floor.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/scenes/apart/WalkActionActor.h"
#include "purrloft/ui/AnimationClipUtil.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft {

WalkAction::WalkAction(std::string name, std::string rightClipId, std::string leftClipId, int32_t speed)
    : name_(std::move(name)), rightClipId_(std::move(rightClipId)), leftClipId_(std::move(leftClipId)), speed_(speed) {}

std::shared_ptr<CharaActionActor> WalkAction::createActor(const Floor& floor, int32_t floorY, const RoomInfo& room,
                                                          bool newlyMovedIn, int32_t centerX) const {
    const bool isRight = velvane::RandomUtil::conditionTrue(50);
    auto left = AnimationClipUtil::createAnimationClip(CharaAnimBundleHolder::charaBundle(), leftClipId_);
    auto right = AnimationClipUtil::createAnimationClip(CharaAnimBundleHolder::charaBundle(), rightClipId_);
    // No room kind has a fixed position; a walker in one would walk on the spot at its x.
    velvane::Range range(0, 0);
    if (auto random = dynamic_cast<const RandomPosition*>(room.position.get()); random && !random->xRanges.empty()) {
        // Only the first range is handed to the actor, even when the position lists several.
        range = random->xRanges.front();
    } else {
        const int32_t x = room.position->startX();
        // A position fixed at x 40 gives the range 40 to 40.
        range = velvane::Range(x, x);
    }
    auto actor = std::make_shared<WalkActionActor>(name_, left, right, speed_, isRight, range, newlyMovedIn, true, true);
    // Must follow the construction, since it sets x and y on the clips the actor holds.
    ActionHelper::ajudstPos(*actor, *floor.roomInfo().position, floorY, centerX);
    return actor;
}

}  // namespace purrloft
