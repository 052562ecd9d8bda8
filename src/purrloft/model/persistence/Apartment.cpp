/*
 * Looks floors up by number, derives counts, rent and occupancy from the floor list, and turns
 * that list into its stored form and back. The figures are computed by a walk over the floors at
 * each call, except the room counts, which are cached and need refreshCount() after a floor's
 * roomId changes.
 */
#include "purrloft/model/persistence/Apartment.h"

#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"

namespace purrloft {

const std::shared_ptr<Floor>& Apartment::getFloor(int32_t n) const {
    if (n < 1 || static_cast<size_t>(n) > floors.size()) {
        // The message gives the zero-based index: getFloor(4) in a building of 3 floors reports
        // index 3 out of range 3.
        throw rt::RangeError("Error #1125: The index " + rt::numberToString(n - 1) + " is out of range " +
                                 rt::numberToString(static_cast<double>(floors.size())) + ".",
                             1125);
    }
    return floors[static_cast<size_t>(n - 1)];
}

int32_t Apartment::curFloor() const {
    int32_t built = 0;
    for (const auto& f : floors) {
        if (f->roomId != 0) ++built;
    }
    return built;
}

double Apartment::rentPerSec() const {
    double sum = 0;
    for (const auto& f : floors) {
        if (f->isResident()) sum += f->roomInfo().getRent();
    }
    // The rounding is applied to the sum, not to each floor's share.
    return RoomInfo::roundToHundredths(sum);
}

const std::vector<int32_t>& Apartment::roomCount() const {
    if (!roomCountValid_) {
        roomCount_.assign(RoomInfoHolder::data().size(), 0);
        for (const auto& f : floors) {
            const auto id = static_cast<size_t>(f->roomId);
            // A floor whose id is outside the table is left out, so the counts can add up to less
            // than floors.size().
            if (f->roomId >= 0 && id < roomCount_.size()) ++roomCount_[id];
        }
        roomCountValid_ = true;
    }
    return roomCount_;
}

void Apartment::refreshCount() {
    roomCountValid_ = false;
    // Refills the same vector, so a reference taken from roomCount() earlier shows the new counts.
    roomCount();
}

bool Apartment::isFull() const {
    for (const auto& f : floors) {
        if (f->roomId < 1 || !f->isResident()) return false;
    }
    // A building with no floors also ends here and counts as full.
    return true;
}

bool Apartment::existsEmptyRoom() const {
    for (const auto& f : floors) {
        if (f->roomId != 0 && !f->isResident()) return true;
    }
    return false;
}

const std::shared_ptr<const rt::ClassTraits>& Apartment::traits() {
    static const auto t = std::make_shared<const rt::ClassTraits>(ALIAS, std::vector<std::string>{"floors"}, false);
    return t;
}

rt::Value Apartment::toValue() const {
    std::vector<rt::Value> list;
    list.reserve(floors.size());
    for (const auto& f : floors) list.push_back(f->toValue());
    return std::make_shared<rt::ValueObject>(
        traits(), std::vector<rt::Value>{rt::TypedVector::ofObject(Floor::ALIAS, std::move(list))});
}

std::shared_ptr<Apartment> Apartment::fromValue(const rt::Value& value) {
    auto apartment = std::make_shared<Apartment>();
    const rt::Value stored = value.get("floors");
    std::vector<rt::Value> list;
    if (stored.isVector() && stored.asVector().kind() == rt::TypedVector::Kind::Object) {
        list = stored.asVector().values();
    } else if (stored.isArray()) {
        list = stored.asArray().elements();
    }
    apartment->floors.reserve(list.size());
    for (const auto& f : list) {
        // The number comes from the place in the list; a stored floorNum is not read.
        apartment->floors.push_back(Floor::fromValue(f, static_cast<int32_t>(apartment->floors.size()) + 1));
    }
    return apartment;
}

}  // namespace purrloft
