#pragma once
// A property holding a signed 32-bit integer.
#include <cstdint>
#include <string>

#include "tovaro/model/property/Property.h"

namespace tovaro {

class IntProperty : public Property {
public:
    IntProperty(std::string name, std::string displayName, int32_t value);

    int32_t value() const { return _value; }
    rt::Value valueAsObject() const override { return rt::Value(_value); }

private:
    int32_t _value;
};

}  // namespace tovaro
