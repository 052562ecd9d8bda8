#pragma once
// A named, typed value of a capability level, read through typed readers that answer the kind's
// empty value when the value is of another kind.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/data/Value.h"

namespace tovaro {

class Property {
public:
    virtual ~Property() = default;

    const std::string& name() const { return _name; }
    const std::string& displayName() const { return _displayName; }
    // The value as a loosely typed value; the base class throws rt::IllegalOperationError.
    virtual rt::Value valueAsObject() const;
    // The value when it is a whole number in the signed 32-bit range, else 0.
    int32_t valueAsInt() const;
    // The value when it is a number, else 0.
    double valueAsNumber() const;
    // The value when it is a text, else empty.
    std::string valueAsString() const;
    // The value when it is a Boolean, else false.
    bool valueAsBoolean() const;
    // A new object with name, displayName and value.
    rt::Value toObject() const;

protected:
    Property(std::string name, std::string displayName);

private:
    std::string _name;
    std::string _displayName;
};

using PropertyPtr = std::shared_ptr<const Property>;

}  // namespace tovaro
