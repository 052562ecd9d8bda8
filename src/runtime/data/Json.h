#pragma once
// JSON text to and from Values, as the runtime's JSON.parse and JSON.stringify: member order is
// kept, whole numbers in the int range parse as int and all others as Number, and stringify
// prints numbers as the runtime does and leaves non-ASCII text unescaped.
#include <string>
#include <string_view>

#include "runtime/data/Value.h"

namespace rt {

class Json {
public:
    static constexpr int kMaxDepth = 512;

    // Throws rt::Error #1132 on text that is not JSON or nests deeper than kMaxDepth. A member
    // name given twice keeps the later value.
    static Value parse(std::string_view text);
    // Compact unless indent > 0 (spaces per level, at most 10). Members that are undefined are
    // left out and list elements that are undefined print as null; NaN and infinities print as
    // null; dates print as their toString text; typed vectors print as lists. A cyclic value
    // throws rt::Error #1129. Undefined alone prints as null.
    static std::string stringify(const Value& value, int indent = 0);
};

}  // namespace rt
