#pragma once
// A named upgrade track: its levels in order, level 1 first, and the level the player holds
// (0 until the service has loaded the levels).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tovaro/capability/CapabilityLevel.h"

namespace tovaro {

class Capability {
public:
    Capability(std::string name, std::string displayName);

    // Appends the next level (numbered 1, 2, 3 ... in the order of the calls).
    void setLevel(double gold, std::string name, std::string explain, std::vector<PropertyPtr> properties);

    // The level at levelNum; throws rt::RangeError while levelNum is outside the track.
    CapabilityLevelPtr currentLevel() const;
    // The level after the current one, or null at (or past) the last level.
    CapabilityLevelPtr nextLevel() const;
    int32_t maxLevel() const { return static_cast<int32_t>(_levels.size()); }
    const std::string& name() const { return _name; }
    const std::string& displayName() const { return _displayName; }
    int32_t levelNum() const { return _levelNum; }
    void setLevelNum(int32_t level) { _levelNum = level; }
    const std::vector<CapabilityLevelPtr>& levels() const { return _levels; }

private:
    std::string _name;
    std::string _displayName;
    int32_t _levelCounter = 0;
    int32_t _levelNum = 0;
    std::vector<CapabilityLevelPtr> _levels;
};

using CapabilityPtr = std::shared_ptr<Capability>;

}  // namespace tovaro
