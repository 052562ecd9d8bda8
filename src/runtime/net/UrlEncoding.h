#pragma once
// Percent-encoding of UTF-8 text for URLs and form bodies (application/x-www-form-urlencoded).
// Form encoding leaves only the unreserved characters A-Z a-z 0-9 - . _ ~ as they are and
// writes a space as %20, which every form decoder reads as a space just like '+'; line breaks,
// tabs and non-ASCII bytes are encoded byte by byte, so the decoded text is byte-identical.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::net {

class UrlEncoding {
public:
    // Encodes every byte but ASCII letters, digits and the characters in keep, as %XX (upper
    // case hex).
    static std::string percentEncode(std::string_view text, std::string_view keep);
    // One form name or value: percentEncode(text, "-._~").
    static std::string formComponent(std::string_view text);
    // "name=value&name=value", each part through formComponent.
    static std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields);
    // Reverses the encoding; '+' becomes a space when plusIsSpace. A malformed %-sequence is
    // kept as it stands.
    static std::string decode(std::string_view text, bool plusIsSpace = true);
    // Splits a form body into its fields, decoded.
    static std::vector<std::pair<std::string, std::string>> parseForm(std::string_view body);
};

}  // namespace rt::net
