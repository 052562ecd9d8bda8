/*
 * Builds an upgrade track level by level and finds the current and the following level from the
 * held number. Level numbers start at 1 and vector indexes at 0, so level n sits at index n - 1.
 */
#include "tovaro/capability/Capability.h"

#include <utility>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"

namespace tovaro {

Capability::Capability(std::string name, std::string displayName)
    : _name(std::move(name)), _displayName(std::move(displayName)) {}

void Capability::setLevel(double gold, std::string name, std::string explain, std::vector<PropertyPtr> properties) {
    ++_levelCounter;
    _levels.push_back(std::make_shared<CapabilityLevel>(_levelCounter, gold, std::move(name), std::move(explain),
                                                        std::move(properties)));
}

CapabilityLevelPtr Capability::currentLevel() const {
    if (_levelNum < 1 || _levelNum > maxLevel())
        throw rt::RangeError("illegal level:" + _name + " " + rt::numberToString(_levelNum));
    return _levels[static_cast<size_t>(_levelNum - 1)];
}

CapabilityLevelPtr Capability::nextLevel() const {
    // With three levels, holding 1 gives index 1, which is level 2; holding 3 gives null. Holding
    // 0 gives level 1, although currentLevel() throws there.
    if (_levelNum >= maxLevel() || _levelNum < 0) return nullptr;
    return _levels[static_cast<size_t>(_levelNum)];
}

}  // namespace tovaro
