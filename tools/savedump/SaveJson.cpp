/*
 * Translates between runtime values and JSON in both directions, recursing through arrays, vectors
 * and objects. Whatever JSON cannot express directly is wrapped in an object whose key starts with
 * "$", and fromJson() looks for these keys before it treats an object as a plain one. The two
 * directions must therefore change together: a tag written by toJson() or its helpers needs its
 * reader in fromJson(). Malformed tags are reported as std::invalid_argument through malformed().
 */
#include "savedump/SaveJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "runtime/data/Base64.h"
#include "runtime/data/ClassAliasRegistry.h"

namespace savedump {

using Json = nlohmann::ordered_json;

namespace {

Json tagged(const char* tag, Json value) {
    Json out = Json::object();
    out[tag] = std::move(value);
    return out;
}

// JSON has no literals for NaN and the infinities, and the library would print them as null, so
// they travel as tagged strings that numberFrom() turns back.
Json number(double d) {
    if (std::isnan(d)) return tagged("$number", "NaN");
    if (std::isinf(d)) return tagged("$number", d > 0 ? "Infinity" : "-Infinity");
    return Json(d);
}

// The element type is stored by name, because the items alone could not tell an int vector from a
// uint or Number one, least of all when empty. Only the Number items need number(), since integers
// have no special values.
Json vectorToJson(const rt::TypedVector& v) {
    Json items = Json::array();
    std::string type;
    switch (v.kind()) {
        case rt::TypedVector::Kind::Int:
            type = "int";
            for (int32_t i : v.ints()) items.push_back(i);
            break;
        case rt::TypedVector::Kind::Uint:
            type = "uint";
            for (uint32_t u : v.uints()) items.push_back(u);
            break;
        case rt::TypedVector::Kind::Double:
            type = "Number";
            for (double d : v.numbers()) items.push_back(number(d));
            break;
        case rt::TypedVector::Kind::Object:
            type = v.elementType();
            for (const auto& e : v.values()) items.push_back(SaveJson::toJson(e));
            break;
    }
    Json out = Json::object();
    out["$vector"] = type;
    out["fixed"] = v.fixed();
    out["items"] = std::move(items);
    return out;
}

// Being marked as never returning lets it end functions such as numberFrom() that must otherwise
// return a value.
[[noreturn]] void malformed(const std::string& what) { throw std::invalid_argument(what); }

// Takes any JSON number, whole ones included, or the exact object that number() writes. A tag with
// another string, or with a plain number such as {"$number": 5}, is refused; the second argument
// names the value in the message.
double numberFrom(const Json& j, const char* what) {
    if (j.is_number()) return j.get<double>();
    if (j.is_object() && j.size() == 1 && j.contains("$number") && j["$number"].is_string()) {
        const auto& s = j["$number"].get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    malformed(std::string(what) + " is not a number: " + j.dump());
}

rt::Value vectorFrom(const Json& j, const rt::ClassAliasRegistry& registry) {
    if (!j["$vector"].is_string()) malformed("\"$vector\" names no type");
    const std::string type = j["$vector"].get<std::string>();
    // Both keys may be left out: the vector is then not fixed and has no items.
    const bool fixed = j.value("fixed", false);
    const Json items = j.value("items", Json::array());
    if (!items.is_array()) malformed("the items of a vector are not a list");
    if (type == "int" || type == "uint") {
        std::vector<int64_t> whole;
        for (const auto& e : items) {
            // Integers only: 1.0 is refused even though its value is whole.
            if (!e.is_number_integer()) malformed("a " + type + " vector holds " + e.dump());
            whole.push_back(e.get<int64_t>());
        }
        if (type == "int") {
            std::vector<int32_t> v;
            for (int64_t i : whole) {
                // Checked while still 64 bits wide, because narrowing first would hide the
                // overflow: 3000000000 is refused here but fits a uint vector.
                if (i < INT32_MIN || i > INT32_MAX) malformed("an int vector holds " + std::to_string(i));
                v.push_back(static_cast<int32_t>(i));
            }
            return rt::TypedVector::ofInt(std::move(v), fixed);
        }
        std::vector<uint32_t> v;
        for (int64_t i : whole) {
            if (i < 0 || i > UINT32_MAX) malformed("a uint vector holds " + std::to_string(i));
            v.push_back(static_cast<uint32_t>(i));
        }
        return rt::TypedVector::ofUint(std::move(v), fixed);
    }
    if (type == "Number") {
        std::vector<double> v;
        for (const auto& e : items) v.push_back(numberFrom(e, "an element of a Number vector"));
        return rt::TypedVector::ofNumber(std::move(v), fixed);
    }
    // Any other type name is taken as the element type of an object vector, and its items may be
    // values of any kind.
    std::vector<rt::Value> values;
    for (const auto& e : items) values.push_back(SaveJson::fromJson(e, registry));
    return rt::TypedVector::ofObject(type, std::move(values), fixed);
}

rt::Value objectFrom(const Json& j, const rt::ClassAliasRegistry& registry) {
    std::shared_ptr<rt::ValueObject> object;
    if (j.contains("$class")) {
        if (!j["$class"].is_string()) malformed("\"$class\" is not a name");
        const std::string alias = j["$class"].get<std::string>();
        // An alias missing from the registry is no error: the object gets traits made on the spot
        // with that alias and an empty member list, so its class name survives.
        auto traits = registry.traits(alias);
        object = traits ? std::make_shared<rt::ValueObject>(traits)
                        : std::make_shared<rt::ValueObject>(
                              std::make_shared<const rt::ClassTraits>(alias, std::vector<std::string>{}, true));
    } else {
        object = std::make_shared<rt::ValueObject>();
    }
    for (const auto& [name, member] : j.items()) {
        // Already used to choose the traits above; setting it would add a member that the saved
        // object never had.
        if (name == "$class") continue;
        try {
            object->set(name, SaveJson::fromJson(member, registry));
        } catch (const std::invalid_argument&) {
            // Already in the form callers expect, perhaps from a deeper level, so it passes
            // unchanged. Other exceptions are turned into the same type below, with the member and
            // class named.
            throw;
        } catch (const std::exception& e) {
            malformed("member \"" + name + "\" of " + (object->className().empty() ? "an object" : object->className()) +
                      ": " + e.what());
        }
    }
    return object;
}

}  // namespace

Json SaveJson::toJson(const rt::Value& value) {
    switch (value.type()) {
        case rt::Value::Type::Undefined:
            // Kept apart from null, which has a JSON form of its own, so that the difference
            // survives a round trip.
            return tagged("$undefined", nullptr);
        case rt::Value::Type::Null:
            return nullptr;
        case rt::Value::Type::Bool:
            return value.asBool();
        case rt::Value::Type::Int:
            return value.asInt();
        case rt::Value::Type::Double:
            return number(value.asNumber());
        case rt::Value::Type::String:
            return value.asString();
        case rt::Value::Type::Date:
            // The time goes through number() as well, so a date holding NaN is written as a nested
            // "$number" tag.
            return tagged("$date", number(value.asDate()));
        case rt::Value::Type::Bytes: {
            const auto& bytes = value.asBytes();
            return tagged("$bytes", rt::Base64::encode(bytes.data()));
        }
        case rt::Value::Type::Vector:
            return vectorToJson(value.asVector());
        case rt::Value::Type::Array: {
            const auto& array = value.asArray();
            Json elements = Json::array();
            for (const auto& e : array.elements()) elements.push_back(toJson(e));
            // A plain list is enough without named members. With elements 1 and 2 and a member "a"
            // of 3, the result is {"$array": [1, 2], "$named": {"a": 3}}.
            if (array.named().empty()) return elements;
            Json named = Json::object();
            for (const auto& [name, member] : array.named()) named[name] = toJson(member);
            Json out = Json::object();
            out["$array"] = std::move(elements);
            out["$named"] = std::move(named);
            return out;
        }
        case rt::Value::Type::Object: {
            const auto& object = value.asObject();
            Json out = Json::object();
            // Written first, and the ordered JSON keeps it ahead of the members; an object without
            // a class name gets no "$class" at all.
            if (!object.className().empty()) out["$class"] = object.className();
            for (size_t i = 0; i < object.size(); ++i) out[object.nameAt(i)] = toJson(object.valueAt(i));
            return out;
        }
    }
    return nullptr;
}

rt::Value SaveJson::fromJson(const Json& j, const rt::ClassAliasRegistry& registry) {
    switch (j.type()) {
        case Json::value_t::null:
            return rt::Value::null();
        case Json::value_t::boolean:
            return j.get<bool>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: {
            // Handled before the signed read below, where a value above INT64_MAX would wrap to a
            // negative number.
            if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
                return static_cast<double>(j.get<uint64_t>());
            }
            const int64_t i = j.get<int64_t>();
            // 2147483647 stays an int, while 2147483648 becomes a Number.
            if (i >= INT32_MIN && i <= INT32_MAX) return static_cast<int32_t>(i);
            // Outside the int range AMF3 has only the Number.
            return static_cast<double>(i);
        }
        case Json::value_t::number_float:
            // Stays a Number even when whole, so a saved 5.0 does not come back as the int 5.
            return j.get<double>();
        case Json::value_t::string:
            return j.get<std::string>();
        case Json::value_t::array: {
            std::vector<rt::Value> elements;
            for (const auto& e : j) elements.push_back(fromJson(e, registry));
            return rt::Value::array(std::move(elements));
        }
        case Json::value_t::object:
            break;
        default:
            malformed("no value: " + j.dump());
    }
    // These four tags count only as the sole key; with other members beside it, such a key is an
    // ordinary member name. "$vector" and "$array" come with companion keys, so their presence
    // alone decides.
    if (j.size() == 1 && j.contains("$undefined")) return rt::Value::undefined();
    if (j.size() == 1 && j.contains("$number")) return numberFrom(j, "\"$number\"");
    if (j.size() == 1 && j.contains("$date")) return rt::Value::date(numberFrom(j["$date"], "\"$date\""));
    if (j.size() == 1 && j.contains("$bytes")) {
        if (!j["$bytes"].is_string()) malformed("\"$bytes\" is not Base64 text");
        try {
            // A decoding error is rethrown as std::invalid_argument, like the other complaints
            // about malformed JSON.
            return rt::Value::bytes(rt::Base64::decode(j["$bytes"].get<std::string>()));
        } catch (const std::exception& e) {
            malformed(std::string("\"$bytes\": ") + e.what());
        }
    }
    if (j.contains("$vector")) return vectorFrom(j, registry);
    if (j.contains("$array")) {
        if (!j["$array"].is_array()) malformed("\"$array\" is not a list");
        // The list is converted by the array case above, and the named members are then added to
        // that same array.
        rt::Value array = fromJson(j["$array"], registry);
        const Json named = j.value("$named", Json::object());
        if (!named.is_object()) malformed("\"$named\" is not an object");
        for (const auto& [name, member] : named.items()) {
            array.asArray().setNamed(name, fromJson(member, registry));
        }
        return array;
    }
    return objectFrom(j, registry);
}

}  // namespace savedump
