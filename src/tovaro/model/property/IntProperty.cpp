#include "tovaro/model/property/IntProperty.h"

#include <utility>

namespace tovaro {

// Hands both names to the base class and keeps the integer itself.
IntProperty::IntProperty(std::string name, std::string displayName, int32_t value)
    : Property(std::move(name), std::move(displayName)), _value(value) {}

}  // namespace tovaro
