/*
 * Stores the values of one level, which have no setters, and finds a property by a linear search
 * that skips null entries. The reference returned belongs to the level's list, so keep the level
 * alive while using it.
 */
#include "tovaro/capability/CapabilityLevel.h"

#include <utility>

#include "runtime/base/Error.h"

namespace tovaro {

CapabilityLevel::CapabilityLevel(int32_t level, double gold, std::string name, std::string explain,
                                 std::vector<PropertyPtr> properties)
    : _level(level), _gold(gold), _name(std::move(name)), _explain(std::move(explain)),
      _properties(std::move(properties)) {}

const Property& CapabilityLevel::getProperty(const std::string& name) const {
    for (const auto& p : _properties) {
        if (p && p->name() == name) return *p;
    }
    throw rt::ArgumentError("illegal name:" + name);
}

}  // namespace tovaro
