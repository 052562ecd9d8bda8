#pragma once
// A property holding a 64-bit real.
#include <string>

#include "tovaro/model/property/Property.h"

namespace tovaro {

class NumberProperty : public Property {
public:
    NumberProperty(std::string name, std::string displayName, double value);

    double value() const { return _value; }
    rt::Value valueAsObject() const override { return rt::Value(_value); }

private:
    double _value;
};

}  // namespace tovaro
