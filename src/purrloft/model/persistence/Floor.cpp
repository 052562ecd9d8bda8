/*
 * Resolves a floor's room and resident ids to table rows and converts the floor to and from its
 * stored form. Reading starts from an unbuilt, empty floor and fills in a member only after its
 * check, with the room first because the resident and date are read for built floors only.
 */
#include "purrloft/model/persistence/Floor.h"

#include <cmath>

#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/model/gamedata/RoomInfoHolder.h"

namespace purrloft {

namespace {

// A stored whole number of either AMF3 form; anything else gives the fallback.
int32_t storedInt(const rt::Value& v, int32_t fallback) {
    if (v.isInt()) return v.asInt();
    if (v.isDouble()) {
        const double d = v.asNumber();
        // Range and wholeness are checked before the cast: 3.0 gives 3, while 2.5 and 3000000000
        // give the fallback.
        if (std::isfinite(d) && d == std::floor(d) && d >= -2147483648.0 && d <= 2147483647.0)
            return static_cast<int32_t>(d);
    }
    return fallback;
}

}  // namespace

const RoomInfo& Floor::roomInfo() const { return RoomInfoHolder::getData(roomId); }

const ResidentInfo& Floor::residentInfo() const { return ResidentInfoHolder::getData(residentId); }

std::string Floor::residentName() const {
    // The early return keeps -1 away from the table lookup.
    if (residentId == -1) return "なし";
    return residentInfo().name;
}

const std::shared_ptr<const rt::ClassTraits>& Floor::traits() {
    static const auto t = std::make_shared<const rt::ClassTraits>(
        ALIAS, std::vector<std::string>{"residentId", "roomId", "floorNum", "depatureDate"}, false);
    return t;
}

rt::Value Floor::toValue() const {
    // The values must stand in the order of the names in traits().
    return std::make_shared<rt::ValueObject>(
        traits(), std::vector<rt::Value>{residentId, roomId, floorNum,
                                         depatureDate ? rt::Value::date(*depatureDate) : rt::Value::null()});
}

std::shared_ptr<Floor> Floor::fromValue(const rt::Value& value, int32_t floorNum) {
    auto floor = std::make_shared<Floor>(floorNum, 0, -1);
    if (!value.isObject()) return floor;
    const int32_t roomCount = static_cast<int32_t>(RoomInfoHolder::data().size());
    const int32_t room = storedInt(value.get("roomId"), -1);
    // A missing or malformed roomId arrives as -1 and is refused here too, leaving the floor
    // unbuilt.
    if (room < 0 || room >= roomCount) return floor;
    floor->roomId = room;
    // An unbuilt floor has no resident.
    if (room == 0) return floor;
    const int32_t resident = storedInt(value.get("residentId"), -1);
    floor->residentId = resident >= 0 && resident < ResidentInfoHolder::count() ? resident : -1;
    const rt::Value date = value.get("depatureDate");
    if (date.isDate() && std::isfinite(date.asDate())) floor->depatureDate = date.asDate();
    return floor;
}

}  // namespace purrloft
