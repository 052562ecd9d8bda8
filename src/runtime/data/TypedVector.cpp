/*
 * Stores the elements in a variant whose active alternative is the vector's kind, so kind and
 * storage cannot disagree. The typed accessors expose the list itself, while get and push convert
 * single elements from and to Value.
 */
#include "runtime/data/TypedVector.h"

#include "runtime/base/Error.h"

namespace rt {

namespace {

// Being noreturn, it lets the accessors end in this call without a return statement.
[[noreturn]] void wrongKind(const char* wanted) {
    throw Error(std::string("Error #1034: Type Coercion failed: cannot convert Vector to ") + wanted + ".", 1034);
}

}  // namespace

// The numeric constructors leave the element type name empty.
TypedVector::TypedVector(std::vector<int32_t> ints, bool fixed) : data_(std::move(ints)), fixed_(fixed) {}
TypedVector::TypedVector(std::vector<uint32_t> uints, bool fixed) : data_(std::move(uints)), fixed_(fixed) {}
TypedVector::TypedVector(std::vector<double> numbers, bool fixed) : data_(std::move(numbers)), fixed_(fixed) {}
TypedVector::TypedVector(std::string elementType, std::vector<Value> values, bool fixed)
    : data_(std::move(values)), elementType_(std::move(elementType)), fixed_(fixed) {}

std::shared_ptr<TypedVector> TypedVector::ofInt(std::vector<int32_t> ints, bool fixed) {
    return std::make_shared<TypedVector>(std::move(ints), fixed);
}
std::shared_ptr<TypedVector> TypedVector::ofUint(std::vector<uint32_t> uints, bool fixed) {
    return std::make_shared<TypedVector>(std::move(uints), fixed);
}
std::shared_ptr<TypedVector> TypedVector::ofNumber(std::vector<double> numbers, bool fixed) {
    return std::make_shared<TypedVector>(std::move(numbers), fixed);
}
std::shared_ptr<TypedVector> TypedVector::ofObject(std::string elementType, std::vector<Value> values, bool fixed) {
    return std::make_shared<TypedVector>(std::move(elementType), std::move(values), fixed);
}

size_t TypedVector::size() const {
    return std::visit([](const auto& list) { return list.size(); }, data_);
}

std::vector<int32_t>& TypedVector::ints() {
    if (auto* list = std::get_if<std::vector<int32_t>>(&data_)) return *list;
    wrongKind("Vector.<int>");
}
// The const overloads borrow the mutable one's check; it only looks up the list, so casting const
// away changes nothing.
const std::vector<int32_t>& TypedVector::ints() const { return const_cast<TypedVector*>(this)->ints(); }

std::vector<uint32_t>& TypedVector::uints() {
    if (auto* list = std::get_if<std::vector<uint32_t>>(&data_)) return *list;
    wrongKind("Vector.<uint>");
}
const std::vector<uint32_t>& TypedVector::uints() const { return const_cast<TypedVector*>(this)->uints(); }

std::vector<double>& TypedVector::numbers() {
    if (auto* list = std::get_if<std::vector<double>>(&data_)) return *list;
    wrongKind("Vector.<Number>");
}
const std::vector<double>& TypedVector::numbers() const { return const_cast<TypedVector*>(this)->numbers(); }

std::vector<Value>& TypedVector::values() {
    if (auto* list = std::get_if<std::vector<Value>>(&data_)) return *list;
    wrongKind("Vector.<Object>");
}
const std::vector<Value>& TypedVector::values() const { return const_cast<TypedVector*>(this)->values(); }

Value TypedVector::get(size_t index) const {
    if (index >= size()) return {};
    // The indices in the get calls and the order of Kind must both follow the order of the
    // alternatives in Storage, since kind() is a cast of the variant's index.
    switch (kind()) {
        case Kind::Int: return std::get<0>(data_)[index];
        // Widened to 64 bits first, so 4294967295 comes out as that Number and not as -1.
        case Kind::Uint: return Value::fromInt64(std::get<1>(data_)[index]);
        case Kind::Double: return std::get<2>(data_)[index];
        case Kind::Object: return std::get<3>(data_)[index];
    }
    return {};
}

void TypedVector::push(const Value& value) {
    // Tested before any conversion, so a fixed vector throws this even for a value of the wrong
    // type.
    if (fixed_) throw RangeError("Error #1126: Cannot change the length of a fixed Vector.", 1126);
    switch (kind()) {
        // Null and undefined become 0 in the numeric kinds. Other values go through the Value
        // accessors, so a string throws #1034 and an int of -1 pushed to a uint vector is stored
        // as 4294967295.
        case Kind::Int: std::get<0>(data_).push_back(value.isNullish() ? 0 : value.asInt()); break;
        case Kind::Uint: std::get<1>(data_).push_back(value.isNullish() ? 0u : value.asUint()); break;
        case Kind::Double: std::get<2>(data_).push_back(value.isNullish() ? 0.0 : value.asNumber()); break;
        // Stored as it comes: the value is not checked against the element type name.
        case Kind::Object: std::get<3>(data_).push_back(value); break;
    }
}

}  // namespace rt
