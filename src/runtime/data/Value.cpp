/*
 * Implements a variant-based value whose containers are held by shared pointers, so copying a
 * Value shares the container and deepCopy is needed for an independent one. Typed accessors either
 * return the held alternative or throw #1034; numbers are the one place where they convert.
 * Comparison, deep copy and text conversion each use a short-lived helper object that remembers
 * container addresses, which is what lets them finish on cyclic data. Those memories last for one
 * top-level call.
 */
#include "runtime/data/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"

namespace rt {

namespace {

[[noreturn]] void coercionFailed(const Value& v, const char* wanted) {
    throw Error("Error #1034: Type Coercion failed: cannot convert " + v.typeName() + " to " + wanted + ".", 1034);
}

// NaN counts as equal to NaN here, so a value holding one still equals its own copy; 0 and -0 are
// equal too.
bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Structural comparison that assumes pairs already under comparison are equal, so cycles end
// and shared parts are compared once.
class Comparer {
public:
    bool equal(const Value& a, const Value& b) {
        // The types must match before the contents are looked at, so int 1 and Number 1.0 are
        // unequal.
        if (a.type() != b.type()) return false;
        switch (a.type()) {
            case Value::Type::Undefined:
            case Value::Type::Null: return true;
            case Value::Type::Bool: return a.asBool() == b.asBool();
            case Value::Type::Int: return a.asInt() == b.asInt();
            case Value::Type::Double: return sameNumber(a.asNumber(), b.asNumber());
            case Value::Type::String: return a.asString() == b.asString();
            case Value::Type::Date: return sameNumber(a.asDate(), b.asDate());
            case Value::Type::Bytes: return a.asBytes() == b.asBytes();
            case Value::Type::Array:
                if (!enter(&a.asArray(), &b.asArray())) return true;
                return arrays(a.asArray(), b.asArray());
            case Value::Type::Object:
                if (!enter(&a.asObject(), &b.asObject())) return true;
                return objects(a.asObject(), b.asObject());
            case Value::Type::Vector:
                if (!enter(&a.asVector(), &b.asVector())) return true;
                return vectors(a.asVector(), b.asVector());
        }
        return false;
    }

private:
    // False when both sides are one container or the pair was entered before; callers then answer
    // true. Assuming equality is sound because a difference found anywhere makes every caller
    // return false at once, so a pair that failed is never asked about again in a comparison that
    // could still succeed. Pairs therefore need no removal.
    bool enter(const void* a, const void* b) { return a != b && seen_.emplace(a, b).second; }

    bool arrays(const ValueArray& a, const ValueArray& b) {
        if (a.size() != b.size() || a.named().size() != b.named().size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!equal(a.elements()[i], b.elements()[i])) return false;
        // Named members match by name, in whatever order. The extra hasNamed test separates a
        // member that is present but undefined from one that is absent.
        for (const auto& [name, value] : a.named())
            if (!equal(value, b.getNamed(name)) || (value.isUndefined() && !hasNamed(b, name))) return false;
        return true;
    }

    static bool hasNamed(const ValueArray& a, const std::string& name) {
        for (const auto& member : a.named())
            if (member.first == name) return true;
        return false;
    }

    bool objects(const ValueObject& a, const ValueObject& b) {
        // The shapes are settled first, including the order of the sealed names, because the loop
        // below pairs sealed values by slot alone.
        if (a.className() != b.className() || a.isDynamic() != b.isDynamic() ||
            a.traits()->sealedNames() != b.traits()->sealedNames() ||
            a.dynamicMembers().size() != b.dynamicMembers().size())
            return false;
        for (size_t i = 0; i < a.sealedValues().size(); ++i)
            if (!equal(a.sealedValues()[i], b.sealedValues()[i])) return false;
        // The equal member counts checked above make one direction enough: if all names of a are
        // found in b, b has no others.
        for (const auto& [name, value] : a.dynamicMembers())
            if (!b.has(name) || !equal(value, b.get(name))) return false;
        return true;
    }

    bool vectors(const TypedVector& a, const TypedVector& b) {
        // The fixed flag and the element type name are part of equality, so a fixed and a growable
        // vector with the same elements differ.
        if (a.kind() != b.kind() || a.fixed() != b.fixed() || a.elementType() != b.elementType() ||
            a.size() != b.size())
            return false;
        switch (a.kind()) {
            case TypedVector::Kind::Int: return a.ints() == b.ints();
            case TypedVector::Kind::Uint: return a.uints() == b.uints();
            case TypedVector::Kind::Double:
                // Compared one by one because the vector's own == would make [NaN] unequal to
                // [NaN].
                for (size_t i = 0; i < a.size(); ++i)
                    if (!sameNumber(a.numbers()[i], b.numbers()[i])) return false;
                return true;
            case TypedVector::Kind::Object:
                for (size_t i = 0; i < a.size(); ++i)
                    if (!equal(a.values()[i], b.values()[i])) return false;
                return true;
        }
        return false;
    }

    // Ordered rather than hashed, as the standard library has no hash for pairs.
    std::set<std::pair<const void*, const void*>> seen_;
};

class Copier {
public:
    // Copies containers recursively and keeps the sharing inside the value: in [x, x] both
    // elements of the copy are the same new object.
    Value copy(const Value& v) {
        switch (v.type()) {
            case Value::Type::Array: {
                if (auto done = find(&v.asArray())) return *done;
                auto out = std::make_shared<ValueArray>();
                // Recorded before the children are copied. If the array contains itself, the inner
                // call finds this entry and returns the new array; recorded afterwards, the
                // recursion would not end.
                copies_.emplace(&v.asArray(), Value(out));
                const ValueArray& in = v.asArray();
                out->elements().reserve(in.size());
                for (const auto& e : in.elements()) out->push(copy(e));
                for (const auto& [name, value] : in.named()) out->setNamed(name, copy(value));
                return out;
            }
            case Value::Type::Object: {
                if (auto done = find(&v.asObject())) return *done;
                const ValueObject& in = v.asObject();
                // The copy points at the same traits, which are immutable, and gets its sealed
                // slots from them, ready to be assigned by index.
                auto out = std::make_shared<ValueObject>(in.traits());
                copies_.emplace(&in, Value(out));
                for (size_t i = 0; i < in.sealedValues().size(); ++i)
                    out->sealedValues()[i] = copy(in.sealedValues()[i]);
                for (const auto& [name, value] : in.dynamicMembers()) out->set(name, copy(value));
                return out;
            }
            case Value::Type::Bytes: {
                if (auto done = find(&v.asBytes())) return *done;
                auto out = std::make_shared<ByteArray>(v.asBytes().data());
                copies_.emplace(&v.asBytes(), Value(out));
                return out;
            }
            case Value::Type::Vector: {
                if (auto done = find(&v.asVector())) return *done;
                const TypedVector& in = v.asVector();
                if (in.kind() != TypedVector::Kind::Object) {
                    // The numeric kinds hold no Values, so the copy constructor does it all, the
                    // fixed flag included.
                    auto out = std::make_shared<TypedVector>(in);
                    copies_.emplace(&in, Value(out));
                    return out;
                }
                auto out = TypedVector::ofObject(in.elementType(), {}, in.fixed());
                copies_.emplace(&in, Value(out));
                out->values().reserve(in.size());
                // Appends to the list directly, since push() would throw #1126 when the source,
                // and so the copy, is fixed.
                for (const auto& e : in.values()) out->values().push_back(copy(e));
                return out;
            }
            // The other types hold no container, so the value itself can be returned.
            default: return v;
        }
    }

private:
    // Keyed by the address of the source container; null means it has not been copied yet.
    const Value* find(const void* p) const {
        const auto it = copies_.find(p);
        return it == copies_.end() ? nullptr : &it->second;
    }
    std::unordered_map<const void*, Value> copies_;
};

// The runtime's Date.toString: "Wed Mar 5 09:07:02 GMT+0900 2099", in local time.
std::string dateToString(double ms) {
    if (!std::isfinite(ms)) return "Invalid Date";
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Rounds down so that times before 1970 land in the right second: -1 ms gives second -1, where
    // truncation would give 0.
    const auto seconds = static_cast<time_t>(std::floor(ms / 1000.0));
    std::tm tm{};
    if (!localtime_r(&seconds, &tm)) return "Invalid Date";
    // From seconds to minutes: 32400 gives 540, printed as +0900. The sign is printed on its own
    // and the digits come from the absolute value, so -12600 gives -210 and prints as -0330.
    const long offset = tm.tm_gmtoff / 60;
    char buf[96];
    // The year is widened before 1900 is added, so that a very distant year does not overflow an
    // int.
    std::snprintf(buf, sizeof buf, "%s %s %d %02d:%02d:%02d GMT%c%02ld%02ld %lld", kDays[tm.tm_wday],
                  kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, offset < 0 ? '-' : '+',
                  std::labs(offset) / 60, std::labs(offset) % 60, static_cast<long long>(tm.tm_year) + 1900);
    return buf;
}

class Stringifier {
public:
    std::string text(const Value& v) {
        switch (v.type()) {
            case Value::Type::Undefined: return "undefined";
            case Value::Type::Null: return "null";
            case Value::Type::Bool: return v.asBool() ? "true" : "false";
            case Value::Type::Int:
            case Value::Type::Double: return numberToString(v.asNumber());
            case Value::Type::String: return v.asString();
            case Value::Type::Date: return dateToString(v.asDate());
            case Value::Type::Bytes: return v.asBytes().toString();
            case Value::Type::Object: {
                // Only the part after the last dot is printed: "a.b.Item" gives "[object Item]",
                // and an object without a class name gives "[object Object]".
                const std::string& name = v.asObject().className();
                const size_t dot = name.rfind('.');
                return "[object " + (name.empty() ? std::string("Object") : name.substr(dot == std::string::npos ? 0 : dot + 1)) + "]";
            }
            case Value::Type::Array:
            case Value::Type::Vector: {
                // The address identifies the list while it is being joined, whichever of the two
                // types it has.
                const void* key = v.isArray() ? static_cast<const void*>(&v.asArray()) : &v.asVector();
                // A list that contains itself joins to nothing there, as the runtime does.
                if (!visiting_.insert(key).second) return "";
                std::string out;
                const size_t n = v.isArray() ? v.asArray().size() : v.asVector().size();
                for (size_t i = 0; i < n; ++i) {
                    if (i) out.push_back(',');
                    const Value e = v.at(i);
                    // Null and undefined elements leave an empty place between the commas: [1,
                    // null, 2] gives "1,,2". Nested lists add no brackets, so [[1, 2], 3] gives
                    // "1,2,3".
                    if (!e.isNullish()) out += text(e);
                }
                // Released once joined, so a list that appears twice without containing itself
                // prints both times.
                visiting_.erase(key);
                return out;
            }
        }
        return {};
    }

private:
    std::unordered_set<const void*> visiting_;
};

}  // namespace

// A null pointer turns into a null value, here and in the three constructors below, because
// asArray and its siblings dereference the held pointer without testing it.
Value::Value(std::shared_ptr<ValueArray> a) {
    if (a) data_ = std::move(a); else data_ = nullptr;
}
Value::Value(std::shared_ptr<ValueObject> o) {
    if (o) data_ = std::move(o); else data_ = nullptr;
}
Value::Value(std::shared_ptr<ByteArray> b) {
    if (b) data_ = std::move(b); else data_ = nullptr;
}
Value::Value(std::shared_ptr<TypedVector> v) {
    if (v) data_ = std::move(v); else data_ = nullptr;
}

Value Value::fromInt64(int64_t i) {
    // 2147483647 stays an int and 2147483648 becomes a Number. Beyond 2^53 the double may round,
    // so 9007199254740993 turns into 9007199254740992.
    if (i >= INT32_MIN && i <= INT32_MAX) return static_cast<int32_t>(i);
    return static_cast<double>(i);
}

Value Value::array() { return std::make_shared<ValueArray>(); }
Value Value::array(std::vector<Value> elements) { return std::make_shared<ValueArray>(std::move(elements)); }
Value Value::object() { return std::make_shared<ValueObject>(); }
Value Value::bytes(std::vector<uint8_t> bytes) { return std::make_shared<ByteArray>(std::move(bytes)); }

std::string Value::typeName() const {
    switch (type()) {
        case Type::Undefined: return "undefined";
        case Type::Null: return "null";
        case Type::Bool: return "Boolean";
        case Type::Int: return "int";
        case Type::Double: return "Number";
        case Type::String: return "String";
        case Type::Date: return "Date";
        case Type::Array: return "Array";
        case Type::Object: {
            // An object reports its class alias here, so error texts name the class where there is
            // one.
            const std::string& name = asObject().className();
            return name.empty() ? "Object" : name;
        }
        case Type::Bytes: return "ByteArray";
        case Type::Vector: return "Vector";
    }
    return "?";
}

// No truthiness: a number or a string throws instead of being converted.
bool Value::asBool() const {
    if (const bool* b = std::get_if<bool>(&data_)) return *b;
    coercionFailed(*this, "Boolean");
}

// Accepts both number types; a bool or a numeric string throws.
int32_t Value::asInt() const {
    if (const int32_t* i = std::get_if<int32_t>(&data_)) return *i;
    if (const double* d = std::get_if<double>(&data_)) return toInt32(*d);
    coercionFailed(*this, "int");
}

uint32_t Value::asUint() const {
    // Wraps modulo 2^32, so -1 reads as 4294967295.
    if (const int32_t* i = std::get_if<int32_t>(&data_)) return static_cast<uint32_t>(*i);
    if (const double* d = std::get_if<double>(&data_)) return toUint32(*d);
    coercionFailed(*this, "uint");
}

double Value::asNumber() const {
    if (const double* d = std::get_if<double>(&data_)) return *d;
    if (const int32_t* i = std::get_if<int32_t>(&data_)) return *i;
    coercionFailed(*this, "Number");
}

const std::string& Value::asString() const {
    if (const std::string* s = std::get_if<std::string>(&data_)) return *s;
    coercionFailed(*this, "String");
}

double Value::asDate() const {
    if (const Date* d = std::get_if<Date>(&data_)) return d->time;
    coercionFailed(*this, "Date");
}

// Returns a mutable reference from a const Value: const covers the handle, not the container, and
// a change is seen by every Value that shares it. The object, bytes and vector accessors work
// alike.
ValueArray& Value::asArray() const {
    if (const auto* p = std::get_if<std::shared_ptr<ValueArray>>(&data_)) return **p;
    coercionFailed(*this, "Array");
}

ValueObject& Value::asObject() const {
    if (const auto* p = std::get_if<std::shared_ptr<ValueObject>>(&data_)) return **p;
    coercionFailed(*this, "Object");
}

ByteArray& Value::asBytes() const {
    if (const auto* p = std::get_if<std::shared_ptr<ByteArray>>(&data_)) return **p;
    coercionFailed(*this, "ByteArray");
}

TypedVector& Value::asVector() const {
    if (const auto* p = std::get_if<std::shared_ptr<TypedVector>>(&data_)) return **p;
    coercionFailed(*this, "Vector");
}

// The pointer getters answer null for another type where the reference accessors throw, and the
// pointer they return shares ownership.
std::shared_ptr<ValueArray> Value::arrayPtr() const {
    const auto* p = std::get_if<std::shared_ptr<ValueArray>>(&data_);
    return p ? *p : nullptr;
}
std::shared_ptr<ValueObject> Value::objectPtr() const {
    const auto* p = std::get_if<std::shared_ptr<ValueObject>>(&data_);
    return p ? *p : nullptr;
}
std::shared_ptr<ByteArray> Value::bytesPtr() const {
    const auto* p = std::get_if<std::shared_ptr<ByteArray>>(&data_);
    return p ? *p : nullptr;
}
std::shared_ptr<TypedVector> Value::vectorPtr() const {
    const auto* p = std::get_if<std::shared_ptr<TypedVector>>(&data_);
    return p ? *p : nullptr;
}

bool Value::isShared() const {
    return std::visit(
        [](const auto& held) {
            // The requires test picks the alternatives held by shared pointer; plain values report
            // false. A count above 1 means another holder would see a change made in place.
            if constexpr (requires { held.use_count(); }) return held.use_count() > 1;
            else return false;
        },
        data_);
}

// Names reach object members and the named members of an array; on other types the result is
// undefined rather than an error.
Value Value::get(std::string_view name) const {
    if (isObject()) return asObject().get(name);
    if (isArray()) return asArray().getNamed(name);
    return {};
}

Value Value::at(size_t index) const {
    if (isArray()) return asArray().get(index);
    if (isVector()) return asVector().get(index);
    return {};
}

// The fallback stands in for a missing, undefined or null member only. A member of the wrong type
// still throws #1034, in this getter and in the three that follow.
bool Value::getBool(std::string_view name, bool fallback) const {
    const Value v = get(name);
    return v.isNullish() ? fallback : v.asBool();
}

int32_t Value::getInt(std::string_view name, int32_t fallback) const {
    const Value v = get(name);
    return v.isNullish() ? fallback : v.asInt();
}

double Value::getNumber(std::string_view name, double fallback) const {
    const Value v = get(name);
    return v.isNullish() ? fallback : v.asNumber();
}

std::string Value::getString(std::string_view name, const std::string& fallback) const {
    const Value v = get(name);
    return v.isNullish() ? fallback : v.asString();
}

bool Value::operator==(const Value& other) const { return Comparer().equal(*this, other); }

// Containers are the same only if they are one instance: two separate empty arrays are equal under
// == but not here. Plain values have no identity, so they fall back to ==.
bool Value::sameAs(const Value& other) const {
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Array: return &asArray() == &other.asArray();
        case Type::Object: return &asObject() == &other.asObject();
        case Type::Bytes: return &asBytes() == &other.asBytes();
        case Type::Vector: return &asVector() == &other.asVector();
        default: return *this == other;
    }
}

// A new Copier for each call, so two calls give two independent copies.
Value Value::deepCopy() const { return Copier().copy(*this); }

std::string Value::toString() const { return Stringifier().text(*this); }

}  // namespace rt
