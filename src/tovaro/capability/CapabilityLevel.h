#pragma once
// One level of a capability track: its number, its price in gold, its name and text, and its
// typed properties.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tovaro/model/property/Property.h"

namespace tovaro {

class CapabilityLevel {
public:
    CapabilityLevel(int32_t level, double gold, std::string name, std::string explain,
                    std::vector<PropertyPtr> properties);

    int32_t level() const { return _level; }
    double gold() const { return _gold; }
    const std::string& name() const { return _name; }
    const std::string& explain() const { return _explain; }
    const std::vector<PropertyPtr>& properties() const { return _properties; }
    // The first property of that name; rt::ArgumentError "illegal name:" + name when none.
    const Property& getProperty(const std::string& name) const;

private:
    int32_t _level;
    double _gold;
    std::string _name;
    std::string _explain;
    std::vector<PropertyPtr> _properties;
};

using CapabilityLevelPtr = std::shared_ptr<const CapabilityLevel>;

}  // namespace tovaro
