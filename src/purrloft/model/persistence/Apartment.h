#pragma once
// The building: its floors, the figures derived from them and the signals the rules send.
#include <cstdint>
#include <memory>
#include <vector>

#include "purrloft/model/persistence/Floor.h"
#include "runtime/data/ClassTraits.h"
#include "runtime/data/Value.h"
#include "runtime/signals/Signal.h"

namespace purrloft {

class Apartment {
public:
    static constexpr const char* ALIAS = "purrloft.model.persistence.Apartment";

    Apartment() = default;
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;

    // Floor n at index n - 1; the only stored member.
    std::vector<std::shared_ptr<Floor>> floors;

    // The floor numbered n; a range error outside the building.
    const std::shared_ptr<Floor>& getFloor(int32_t n) const;
    // Built floors, occupied or not.
    int32_t curFloor() const;
    int32_t maxFloor() const { return static_cast<int32_t>(floors.size()); }
    // The sum of the rents of the occupied floors, to hundredths; computed at every read.
    double rentPerSec() const;
    // Floors per room kind id (unbuilt ones under 0); cached until refreshCount().
    const std::vector<int32_t>& roomCount() const;
    void refreshCount();
    // Every floor built and occupied.
    bool isFull() const;
    // Some floor built and not occupied.
    bool existsEmptyRoom() const;

    // (built floors, floors)
    rt::Signal<int32_t, int32_t>& sigChangeCurFloor() { return sigChangeCurFloor_; }
    rt::Signal<int32_t, int32_t>& sigChangeMaxFloor() { return sigChangeMaxFloor_; }
    // (rent per second)
    rt::Signal<double>& sigChangeRentPerSec() { return sigChangeRentPerSec_; }

    rt::Value toValue() const;
    static const std::shared_ptr<const rt::ClassTraits>& traits();
    // A building from a stored object, floors renumbered from 1.
    static std::shared_ptr<Apartment> fromValue(const rt::Value& value);

private:
    mutable std::vector<int32_t> roomCount_;
    mutable bool roomCountValid_ = false;
    rt::Signal<int32_t, int32_t> sigChangeCurFloor_;
    rt::Signal<int32_t, int32_t> sigChangeMaxFloor_;
    rt::Signal<double> sigChangeRentPerSec_;
};

}  // namespace purrloft
