/*
 * Keeps a name, a clip id and two animation flags that no method changes after construction; the
 * getters report them and createActor hands them to each new actor.
 */
#pragma once
// The behaviour of a standing kind: it plays one clip in place.
#include <string>

#include "purrloft/model/gamedata/resident/Action.h"

namespace purrloft {

class NoAction : public Action {
public:
    // Both flags default to true, so a kind without an appear or talk animation must pass false.
    NoAction(std::string name, std::string clipId, bool hasAppearAnime = true, bool hasTalkAnime = true);

    std::shared_ptr<CharaActionActor> createActor(const Floor& floor, int32_t floorY, const RoomInfo& room,
                                                  bool newlyMovedIn, int32_t centerX) const override;
    bool hasAppearAnime() const override { return hasAppearAnime_; }
    bool hasTalkAnime() const override { return hasTalkAnime_; }
    const std::string& name() const override { return name_; }

    const std::string& clipId() const { return clipId_; }

private:
    std::string name_;
    std::string clipId_;
    bool hasAppearAnime_;
    bool hasTalkAnime_;
};

}  // namespace purrloft
