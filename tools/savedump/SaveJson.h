#pragma once
// The game's save records as JSON and back, without losing what AMF3 tells apart: a whole
// Number stays a Number (written with a fraction), an int stays an int, and the kinds JSON has
// no word for are objects with one "$" member:
//   {"$class": ALIAS, ...members}          an object of a registered class (sealed members first)
//   {"$date": MS}                          a date, milliseconds since the epoch
//   {"$number": "NaN" | "Infinity" | "-Infinity"}
//   {"$undefined": null}
//   {"$bytes": BASE64}                     a byte array
//   {"$vector": TYPE, "fixed": B, "items": [...]}  a typed vector: "int", "uint", "Number" or
//                                          the element type of an object vector ("Boolean", an alias)
//   {"$array": [...], "$named": {...}}     an array that also carries named members
// Anonymous objects and plain arrays are JSON objects and arrays.
#include <nlohmann/json.hpp>

#include "runtime/data/Value.h"

namespace rt {
class ClassAliasRegistry;
}

namespace savedump {

class SaveJson {
public:
    static nlohmann::ordered_json toJson(const rt::Value& value);
    // Objects named by "$class" take the registry's traits when the alias is registered (their
    // sealed members, the rest dynamic when the class allows it), else all members are dynamic
    // members of a class of that name. Throws std::invalid_argument naming what is malformed.
    static rt::Value fromJson(const nlohmann::ordered_json& json, const rt::ClassAliasRegistry& registry);
};

}  // namespace savedump
