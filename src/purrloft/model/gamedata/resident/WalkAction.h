#pragma once
// The behaviour of a walking kind: it walks to and fro across its room, always with appear and
// talk animations.
#include <string>

#include "purrloft/model/gamedata/resident/Action.h"

namespace purrloft {

class WalkAction : public Action {
public:
    WalkAction(std::string name, std::string rightClipId, std::string leftClipId, int32_t speed);

    std::shared_ptr<CharaActionActor> createActor(const Floor& floor, int32_t floorY, const RoomInfo& room,
                                                  bool newlyMovedIn, int32_t centerX) const override;
    bool hasAppearAnime() const override { return true; }
    bool hasTalkAnime() const override { return true; }
    const std::string& name() const override { return name_; }

    const std::string& rightClipId() const { return rightClipId_; }
    const std::string& leftClipId() const { return leftClipId_; }
    // Points per second of frame time.
    int32_t speed() const { return speed_; }

private:
    std::string name_;
    std::string rightClipId_;
    std::string leftClipId_;
    int32_t speed_;
};

}  // namespace purrloft
