#include "runtime/data/Base64.h"

#include <sodium.h>

#include "runtime/base/Error.h"

namespace rt {

std::string Base64::encode(const uint8_t* data, size_t size) {
    const size_t length = sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL);
    std::string out(length, '\0');
    sodium_bin2base64(out.data(), length, data, size, sodium_base64_VARIANT_ORIGINAL);
    out.resize(length - 1);  // the terminating NUL
    return out;
}

std::string Base64::encode(std::string_view text) {
    return encode(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::vector<uint8_t> Base64::decode(std::string_view text) {
    // A text that holds padding must be padded right; one without may not hold any.
    const int variant = text.find('=') == std::string_view::npos ? sodium_base64_VARIANT_ORIGINAL_NO_PADDING
                                                                 : sodium_base64_VARIANT_ORIGINAL;
    std::vector<uint8_t> out(text.size() / 4 * 3 + 3);
    size_t length = 0;
    const char* end = nullptr;
    const int result =
        sodium_base642bin(out.data(), out.size(), text.data(), text.size(), " \t\r\n", &length, &end, variant);
    // The decoder stops at the first character it cannot take; all of the text must be taken.
    if (result != 0 || end != text.data() + text.size()) {
        const size_t at = end ? static_cast<size_t>(end - text.data()) : text.size();
        throw Error("Invalid Base64 text at offset " + std::to_string(at));
    }
    out.resize(length);
    return out;
}

}  // namespace rt
