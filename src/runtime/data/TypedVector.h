#pragma once
// A typed vector of the data model: Vector.<int>, Vector.<uint>, Vector.<Number>, or a vector of
// values with the name of its element type (Vector.<Boolean> is "Boolean", a vector of a
// registered class carries its alias).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "runtime/data/Value.h"

namespace rt {

class TypedVector {
public:
    enum class Kind : uint8_t { Int, Uint, Double, Object };

    explicit TypedVector(std::vector<int32_t> ints, bool fixed = false);
    explicit TypedVector(std::vector<uint32_t> uints, bool fixed = false);
    explicit TypedVector(std::vector<double> numbers, bool fixed = false);
    TypedVector(std::string elementType, std::vector<Value> values, bool fixed = false);

    static std::shared_ptr<TypedVector> ofInt(std::vector<int32_t> ints, bool fixed = false);
    static std::shared_ptr<TypedVector> ofUint(std::vector<uint32_t> uints, bool fixed = false);
    static std::shared_ptr<TypedVector> ofNumber(std::vector<double> numbers, bool fixed = false);
    static std::shared_ptr<TypedVector> ofObject(std::string elementType, std::vector<Value> values = {},
                                                 bool fixed = false);

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool fixed() const { return fixed_; }
    void setFixed(bool fixed) { fixed_ = fixed; }
    // The element type name of an object vector; empty for the numeric kinds.
    const std::string& elementType() const { return elementType_; }
    size_t size() const;

    // The element list of the vector's kind; another kind throws rt::Error #1034.
    std::vector<int32_t>& ints();
    const std::vector<int32_t>& ints() const;
    std::vector<uint32_t>& uints();
    const std::vector<uint32_t>& uints() const;
    std::vector<double>& numbers();
    const std::vector<double>& numbers() const;
    std::vector<Value>& values();
    const std::vector<Value>& values() const;

    // An element as a Value (a uint above the int range comes as a Number); undefined outside.
    Value get(size_t index) const;
    // Appends a value converted to the element kind, as the runtime coerces it; a fixed vector
    // throws rt::RangeError #1126.
    void push(const Value& value);

private:
    using Storage = std::variant<std::vector<int32_t>, std::vector<uint32_t>, std::vector<double>, std::vector<Value>>;
    Storage data_;
    std::string elementType_;
    bool fixed_ = false;
};

}  // namespace rt
