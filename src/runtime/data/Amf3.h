#pragma once
// The AMF 3 codec, byte for byte as the published format: references for strings, objects and
// traits; sealed and dynamic members; dates, arrays, byte arrays and typed vectors (no XML, no
// dictionaries, no externalizable classes).
//
// The decoder reads untrusted bytes: every read is bounded, every reference checked, counts are
// checked against the bytes left before anything is allocated, nesting is limited to kMaxDepth
// and a reference to an object still being read (a cycle) is refused. Malformed input throws
// rt::Error (truncation as #2030, end of file). The encoder writes cyclic graphs through
// references; it refuses nesting deeper than the decoder accepts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/data/Value.h"

namespace rt {

class ClassAliasRegistry;

class Amf3 {
public:
    static constexpr int kMaxDepth = 256;

    static std::vector<uint8_t> encode(const Value& value);
    // Appends one value to out; its reference tables start empty.
    static void encode(const Value& value, std::vector<uint8_t>& out);

    // One value from the start of the bytes (bytes after it are ignored); consumed, if given,
    // receives its length. Class aliases come from the registry (the process-wide one unless
    // given).
    static Value decode(const uint8_t* data, size_t size, size_t* consumed = nullptr,
                        const ClassAliasRegistry* registry = nullptr);
    static Value decode(const std::vector<uint8_t>& bytes);
};

}  // namespace rt
