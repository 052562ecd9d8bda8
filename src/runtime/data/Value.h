#pragma once
// A value of the runtime's data model, shared by AMF3, JSON, futures and server results.
//
// Scalars (undefined, null, Boolean, int, Number, String, Date) are held by value. Arrays,
// objects, byte arrays and typed vectors are reference types as in the runtime: copying a Value
// shares the container, so object identity (and with it AMF3 object references) survives
// copies; deepCopy() makes an independent graph. An int stays an int and a Number a Number
// through every codec; the numeric accessors read both alike.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

class ValueArray;
class ValueObject;
class ByteArray;
class TypedVector;

class Value {
public:
    enum class Type : uint8_t { Undefined, Null, Bool, Int, Double, String, Date, Array, Object, Bytes, Vector };

    // A date as milliseconds since the epoch (NaN for an invalid date).
    struct Date {
        double time = 0;
    };

    Value() = default;
    Value(std::nullptr_t) : data_(nullptr) {}
    Value(bool b) : data_(b) {}
    Value(int32_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(Date d) : data_(d) {}
    Value(std::shared_ptr<ValueArray> a);
    Value(std::shared_ptr<ValueObject> o);
    Value(std::shared_ptr<ByteArray> b);
    Value(std::shared_ptr<TypedVector> v);
    // Stray pointers would otherwise become Booleans.
    Value(const void*) = delete;

    static Value undefined() { return {}; }
    static Value null() { return nullptr; }
    // An int when the number is a whole number in the 32-bit range, else a Number.
    static Value fromInt64(int64_t i);
    static Value date(double ms) { return Date{ms}; }
    // A new, empty dense array.
    static Value array();
    static Value array(std::vector<Value> elements);
    // A new, empty anonymous dynamic object.
    static Value object();
    static Value bytes(std::vector<uint8_t> bytes);

    Type type() const { return static_cast<Type>(data_.index()); }
    // The runtime's name of the type ("undefined", "null", "Boolean", "int", "Number", "String",
    // "Date", "Array", "Object" or the class name, "ByteArray", "Vector").
    std::string typeName() const;

    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return type() == Type::String; }
    bool isDate() const { return type() == Type::Date; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isBytes() const { return type() == Type::Bytes; }
    bool isVector() const { return type() == Type::Vector; }

    // Each accessor throws rt::Error (#1034, type coercion failed) on another type.
    bool asBool() const;
    // An int, or a Number converted as ECMAScript ToInt32.
    int32_t asInt() const;
    // ECMAScript ToUint32 of an int or a Number.
    uint32_t asUint() const;
    // An int or a Number as a double.
    double asNumber() const;
    const std::string& asString() const;
    // Milliseconds since the epoch.
    double asDate() const;
    ValueArray& asArray() const;
    ValueObject& asObject() const;
    ByteArray& asBytes() const;
    TypedVector& asVector() const;
    // The shared containers themselves; null when the value is of another type.
    std::shared_ptr<ValueArray> arrayPtr() const;
    std::shared_ptr<ValueObject> objectPtr() const;
    std::shared_ptr<ByteArray> bytesPtr() const;
    std::shared_ptr<TypedVector> vectorPtr() const;
    // Whether another Value holds the same container (false for scalars): a container held once
    // cannot appear twice in a graph.
    bool isShared() const;

    // A member of an object (or an associative member of an array); undefined when there is
    // none or this is no object.
    Value get(std::string_view name) const;
    // An element of an array or a typed vector; undefined when out of range or no list.
    Value at(size_t index) const;
    // Members with defaults: the fallback when the member is missing, undefined or null; a
    // member of another type throws as the accessors do.
    bool getBool(std::string_view name, bool fallback) const;
    int32_t getInt(std::string_view name, int32_t fallback) const;
    double getNumber(std::string_view name, double fallback) const;
    std::string getString(std::string_view name, const std::string& fallback) const;

    // Deep, structural equality: same types and contents (NaN equals NaN, int 1 differs from
    // Number 1, dynamic members compare by name regardless of order). Handles cyclic graphs.
    bool operator==(const Value& other) const;
    // Scalars compare by value, containers by identity.
    bool sameAs(const Value& other) const;
    // An independent copy of the whole graph; shared and cyclic parts stay shared and cyclic.
    Value deepCopy() const;
    // The text the runtime's String(value) gives.
    std::string toString() const;

private:
    using Storage = std::variant<std::monostate, std::nullptr_t, bool, int32_t, double, std::string, Date,
                                 std::shared_ptr<ValueArray>, std::shared_ptr<ValueObject>,
                                 std::shared_ptr<ByteArray>, std::shared_ptr<TypedVector>>;
    Storage data_;
};

}  // namespace rt

// The containers complete the type for every user of Value.
#include "runtime/data/ByteArray.h"
#include "runtime/data/TypedVector.h"
#include "runtime/data/ValueArray.h"
#include "runtime/data/ValueObject.h"
