#pragma once
// The base a game extends to list its capability tracks.
#include <string>
#include <vector>

#include "runtime/data/Value.h"
#include "tovaro/capability/Capability.h"

namespace tovaro {

class CapabilityHolder {
public:
    virtual ~CapabilityHolder() = default;

    // The game's tracks; the base class throws rt::IllegalOperationError.
    virtual const std::vector<CapabilityPtr>& capabilities() const;
    // The first track of that name; rt::ArgumentError "illegal name:" + name when none.
    Capability& getCapability(const std::string& name) const;
    // A new object mapping each track's name to its levelNum, in list order.
    rt::Value levelObject() const;
};

}  // namespace tovaro
