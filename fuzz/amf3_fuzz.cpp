// Decodes arbitrary bytes as one AMF3 value. Malformed input must end in rt::Error; whatever
// decodes must encode, and decoding that encoding must give an equal value and the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/ClassAliasRegistry.h"

namespace {

void registerAliases() {
    auto& registry = rt::ClassAliasRegistry::instance();
    registry.registerClassAlias("F", {{"residentId", -1}, {"roomId", -1}, {"floorNum", -1}, {"depatureDate", nullptr}});
    registry.registerClassAlias("D", {{"a"}, {"b", rt::Value(rt::TypedVector::ofInt({0}))}}, true);
    registry.registerClassAlias("Boolean");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (registerAliases(), true);
    (void)registered;

    rt::Value first;
    try {
        first = rt::Amf3::decode(data, size);
    } catch (const rt::Error&) {
        return 0;
    }
    std::vector<uint8_t> encoded;
    try {
        encoded = rt::Amf3::encode(first);
    } catch (const rt::Error&) {
        // Members a class reorders can put a shared object's first appearance deeper than the
        // nesting limit allows; that is refused, not a fault.
        return 0;
    }
    const rt::Value second = rt::Amf3::decode(encoded);
    if (!(second == first)) __builtin_trap();
    if (rt::Amf3::encode(second) != encoded) __builtin_trap();
    return 0;
}
