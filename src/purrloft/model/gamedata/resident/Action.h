#pragma once
// A resident kind's behaviour in its room: it creates the kind's actor for a floor and places
// the actor's clips.
#include <cstdint>
#include <memory>
#include <string>

namespace purrloft {

class CharaActionActor;
class Floor;
class RoomInfo;

class Action {
public:
    virtual ~Action() = default;

    // floorY is the y of the floor's picture in the caller's layer; centerX is the x the
    // resident is centred on, or -1 for the room position's own x.
    virtual std::shared_ptr<CharaActionActor> createActor(const Floor& floor, int32_t floorY, const RoomInfo& room,
                                                          bool newlyMovedIn, int32_t centerX) const = 0;
    virtual bool hasAppearAnime() const = 0;
    virtual bool hasTalkAnime() const = 0;
    // The action name: stem of the kind's clip ids and key of its move-in lines.
    virtual const std::string& name() const = 0;
};

}  // namespace purrloft
