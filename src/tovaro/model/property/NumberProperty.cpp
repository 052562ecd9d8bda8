#include "tovaro/model/property/NumberProperty.h"

#include <utility>

namespace tovaro {

// Hands both names to the base class and keeps the real number unconverted.
NumberProperty::NumberProperty(std::string name, std::string displayName, double value)
    : Property(std::move(name), std::move(displayName)), _value(value) {}

}  // namespace tovaro
