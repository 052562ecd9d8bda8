#pragma once
// One resident actor per floor slot of a view (the tower's floors, a close-up's single floor):
// it makes the actors, puts their first clip into its container and keeps an actor registered
// with the frame loop only while its floor is in view.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"

namespace purrloft {

class CharaActionActor;
class Floor;

class CharaHelper {
public:
    CharaHelper(std::shared_ptr<rt::DisplayObjectContainer> container, int32_t slots);

    // Makes the actor of the floor's resident, centred on x (-1: the room's start position),
    // its clips standing on the floor's picture at y; registers it when visible and shows its
    // current clip playing. A resident whose clips cannot be made (the character bundle is
    // missing) leaves the slot empty.
    void add(int32_t slot, const Floor& floor, int32_t y, bool visible, bool newAdded, int32_t x);
    // Makes an actor made elsewhere the slot's actor, as add does with the one it makes.
    void put(int32_t slot, const std::shared_ptr<CharaActionActor>& actor, bool visible);
    // Takes the slot's figure and balloon off and forgets the actor for good.
    void remove(int32_t slot);
    // remove, then add when the floor has a resident.
    void refresh(int32_t slot, const Floor& floor, int32_t y, bool visible, bool newAdded, int32_t x);
    // Registers or unregisters the slot's actor as its floor comes into or leaves the view.
    void setVisible(int32_t slot, bool visible);
    void removeAllActor();
    void sleepAllActor();
    void wakeupAllActor();

    const std::shared_ptr<rt::DisplayObjectContainer>& container() const { return container_; }
    // The slot's actor, or null.
    std::shared_ptr<CharaActionActor> actorAt(int32_t slot) const;
    int32_t numSlots() const { return static_cast<int32_t>(actionActors_.size()); }

private:
    bool valid(int32_t slot) const { return slot >= 0 && slot < numSlots(); }

    std::shared_ptr<rt::DisplayObjectContainer> container_;
    std::vector<std::shared_ptr<CharaActionActor>> actionActors_;
};

}  // namespace purrloft
