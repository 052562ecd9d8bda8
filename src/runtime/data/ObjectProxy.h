#pragma once
// An observable wrapper of a value, the form in which RPC results are handed over: its members
// read as those of the wrapped value, setting one dispatches sigPropertyChange, and the
// serialiser writes the wrapped value.
#include <string>
#include <string_view>

#include "runtime/data/Value.h"
#include "runtime/signals/Signal.h"

namespace rt {

class ObjectProxy {
public:
    explicit ObjectProxy(Value object = Value::object()) : object_(std::move(object)) {}
    ObjectProxy(const ObjectProxy&) = delete;
    ObjectProxy& operator=(const ObjectProxy&) = delete;

    // The wrapped value itself (shared, not copied).
    const Value& object() const { return object_; }
    // A member of the wrapped value; undefined when there is none.
    Value get(std::string_view name) const { return object_.get(name); }
    bool has(std::string_view name) const;
    // Sets a member of a wrapped object and reports the change with (name, old, new).
    // Throws rt::Error when the wrapped value is no object.
    void set(std::string_view name, Value value);

    Signal<const std::string&, const Value&, const Value&>& sigPropertyChange() { return sigPropertyChange_; }

private:
    Value object_;
    Signal<const std::string&, const Value&, const Value&> sigPropertyChange_;
};

}  // namespace rt
