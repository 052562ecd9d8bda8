#pragma once
// The outcome of a room purchase.
#include <memory>

namespace purrloft {

class Floor;
class RoomInfo;

class BuyResult {
public:
    bool success = false;
    // The room kind bought; set on success only.
    const RoomInfo* buyRoomInfo = nullptr;
    // The floor the purchase was for.
    std::shared_ptr<Floor> floor;
};

}  // namespace purrloft
