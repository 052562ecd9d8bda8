#pragma once
// The room table: 27 room kinds, id equal to index; row 0 is the unbuilt floor.
#include <cstdint>
#include <vector>

#include "purrloft/model/gamedata/RoomInfo.h"

namespace purrloft {

class RoomInfoHolder {
public:
    static const std::vector<RoomInfo>& data();
    // The row at index id; outside the table a range error.
    static const RoomInfo& getData(int32_t id);
    // A fresh vector of the kinds on sale: 1 to 18 in the first game, 1 to 26 in the second.
    static std::vector<const RoomInfo*> availableDatas();
};

}  // namespace purrloft
