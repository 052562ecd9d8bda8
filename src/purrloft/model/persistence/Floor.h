#pragma once
// One floor of the building: its room kind, its resident kind and its number.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/data/ClassTraits.h"
#include "runtime/data/Value.h"

namespace purrloft {

class ResidentInfo;
class RoomInfo;

class Floor {
public:
    static constexpr const char* ALIAS = "purrloft.model.persistence.Floor";

    explicit Floor(int32_t floorNum = -1, int32_t roomId = -1, int32_t residentId = -1)
        : residentId(residentId), roomId(roomId), floorNum(floorNum) {}

    // The table rows of roomId and residentId (a range error for ids outside the tables).
    const RoomInfo& roomInfo() const;
    const ResidentInfo& residentInfo() const;
    bool isResident() const { return residentId >= 0; }
    // "なし" without a resident, else the kind's name.
    std::string residentName() const;

    // -1 for none.
    int32_t residentId;
    // 0 for an unbuilt floor.
    int32_t roomId;
    // From 1.
    int32_t floorNum;
    // Milliseconds since the epoch; set at move-in.
    std::optional<double> depatureDate;

    // The stored form and the member names it carries.
    rt::Value toValue() const;
    static const std::shared_ptr<const rt::ClassTraits>& traits();
    // A floor from a stored object; ids the tables do not know are dropped (an unknown room
    // makes the floor unbuilt and empty, an unknown resident leaves it empty).
    static std::shared_ptr<Floor> fromValue(const rt::Value& value, int32_t floorNum);
};

}  // namespace purrloft
