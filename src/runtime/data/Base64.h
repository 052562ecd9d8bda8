#pragma once
// Base64 in the standard alphabet with padding, no line breaks (libsodium's codec).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Base64 {
public:
    static std::string encode(const uint8_t* data, size_t size);
    static std::string encode(const std::vector<uint8_t>& bytes) { return encode(bytes.data(), bytes.size()); }
    static std::string encode(std::string_view text);
    // Accepts the padded and the unpadded form and ignores ASCII white space (wrapped lines);
    // any other character, padding inside the text or wrong, a dangling sixth bit group or
    // bits left over in the last character throws rt::Error.
    static std::vector<uint8_t> decode(std::string_view text);
};

}  // namespace rt
