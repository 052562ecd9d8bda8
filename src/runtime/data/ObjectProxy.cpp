/*
 * Writes through to the wrapped object, then notifies the listeners.
 */
#include "runtime/data/ObjectProxy.h"

#include "runtime/base/Error.h"

namespace rt {

bool ObjectProxy::has(std::string_view name) const { return object_.isObject() && object_.asObject().has(name); }

void ObjectProxy::set(std::string_view name, Value value) {
    if (!object_.isObject()) throw Error("ObjectProxy wraps no object; cannot set " + std::string(name));
    // Read before the write, which replaces it; listeners run once the new value is in place.
    const Value old = object_.get(name);
    object_.asObject().set(name, value);
    sigPropertyChange_.dispatch(std::string(name), old, value);
}

}  // namespace rt
