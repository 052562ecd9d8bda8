/*
 * Encodes and decodes percent-escaped text one byte at a time, and builds and splits form bodies
 * on top of that.
 */
#include "runtime/net/UrlEncoding.h"

namespace rt::net {

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
bool isAlnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

std::string UrlEncoding::percentEncode(std::string_view text, std::string_view keep) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The worst case is three output characters per input byte, so the string never has to grow.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up are escaped even if keep contains them, so a two-byte UTF-8 character
        // such as C3 A9 becomes "%C3%A9".
        if (isAlnum(c) || (c < 0x80 && keep.find(ch) != std::string_view::npos)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string UrlEncoding::formComponent(std::string_view text) { return percentEncode(text, "-._~"); }

std::string UrlEncoding::formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even a first field with empty name and value has written "=", so the separator is not
        // missed.
        if (!out.empty()) out += '&';
        out += formComponent(name);
        out += '=';
        out += formComponent(value);
    }
    return out;
}

std::string UrlEncoding::decode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Both digits must lie inside the text: "%41" gives "A", while a trailing "%4" is copied
        // unchanged.
        if (c == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += (c == '+' && plusIsSpace) ? ' ' : c;
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> UrlEncoding::parseForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t at = 0;
    // An end at the body's size sets at one past it, which stops the loop.
    while (at <= body.size()) {
        size_t end = body.find('&', at);
        if (end == std::string_view::npos) end = body.size();
        std::string_view part = body.substr(at, end - at);
        if (!part.empty()) {
            // Splitting comes before decoding, so an escaped "&" or "=" stays part of its field.
            // Only the first "=" divides: "a=b=c" gives "a" and "b=c".
            size_t eq = part.find('=');
            if (eq == std::string_view::npos) fields.emplace_back(decode(part), "");
            else fields.emplace_back(decode(part.substr(0, eq)), decode(part.substr(eq + 1)));
        }
        at = end + 1;
    }
    return fields;
}

}  // namespace rt::net
