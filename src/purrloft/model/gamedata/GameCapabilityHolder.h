#pragma once
// The game's three upgrade tracks for the platform's capability service: the rent box ("box",
// built but never bought), the tap job ("work") and the floor limit ("floor").
#include <vector>

#include "tovaro/capability/CapabilityHolder.h"

namespace purrloft {

class GameCapabilityHolder : public tovaro::CapabilityHolder {
public:
    GameCapabilityHolder();

    // "box", "work" and "floor", the same list on every call.
    const std::vector<tovaro::CapabilityPtr>& capabilities() const override { return capabilities_; }

private:
    std::vector<tovaro::CapabilityPtr> capabilities_;
};

}  // namespace purrloft
