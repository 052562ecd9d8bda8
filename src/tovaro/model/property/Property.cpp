/*
 * Turns the one loosely typed value that a subclass supplies through valueAsObject into typed
 * readings and an object form. Each reader fetches the value once, tests its kind and falls back
 * to a neutral result on a mismatch, so asking for the wrong kind is not an error.
 */
#include "tovaro/model/property/Property.h"

#include <cmath>
#include <utility>

#include "runtime/base/Error.h"

namespace tovaro {

Property::Property(std::string name, std::string displayName)
    : _name(std::move(name)), _displayName(std::move(displayName)) {}

rt::Value Property::valueAsObject() const {
    throw rt::IllegalOperationError("valueAsObjectはサブクラスで実装してください");
}

int32_t Property::valueAsInt() const {
    const rt::Value v = valueAsObject();
    if (v.isInt()) return v.asInt();
    if (v.isDouble()) {
        const double d = v.asNumber();
        // The range is tested before the cast, which is undefined for a double outside int32_t.
        // 3.0 gives 3, while 3.5, NaN and 2147483648.0 fall through to 0.
        if (std::isfinite(d) && d == std::floor(d) && d >= -2147483648.0 && d <= 2147483647.0) {
            return static_cast<int32_t>(d);
        }
    }
    return 0;
}

double Property::valueAsNumber() const {
    const rt::Value v = valueAsObject();
    return v.isNumber() ? v.asNumber() : 0;
}

std::string Property::valueAsString() const {
    const rt::Value v = valueAsObject();
    return v.isString() ? v.asString() : std::string();
}

bool Property::valueAsBoolean() const {
    const rt::Value v = valueAsObject();
    return v.isBool() && v.asBool();
}

rt::Value Property::toObject() const {
    rt::Value object = rt::Value::object();
    object.asObject().set("name", _name);
    object.asObject().set("displayName", _displayName);
    object.asObject().set("value", valueAsObject());
    return object;
}

}  // namespace tovaro
