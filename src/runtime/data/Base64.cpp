#include "runtime/data/Base64.h"

#include "runtime/base/Error.h"

namespace rt {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void invalid(const std::string& why) { throw Error("Invalid Base64 text: " + why); }

}  // namespace

std::string Base64::encode(const uint8_t* data, size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    if (const size_t rest = size - i; rest) {
        const uint32_t v = (uint32_t{data[i]} << 16) | (rest == 2 ? uint32_t{data[i + 1]} << 8 : 0);
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Base64::encode(std::string_view text) {
    return encode(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::vector<uint8_t> Base64::decode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3 + 3);
    uint32_t bits = 0;
    size_t groups = 0;  // sextets in the current quantum
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int s = sextet(c);
        if (s < 0) invalid("unexpected character at offset " + std::to_string(i));
        if (padding) invalid("data after padding at offset " + std::to_string(i));
        bits = (bits << 6) | static_cast<uint32_t>(s);
        if (++groups == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            groups = 0;
        }
    }
    switch (groups) {
        case 0:
            if (padding) invalid("padding without data");
            break;
        case 1: invalid("truncated group");
        case 2:
            if (padding != 0 && padding != 2) invalid("wrong padding");
            out.push_back(static_cast<uint8_t>(bits >> 4));
            break;
        case 3:
            if (padding != 0 && padding != 1) invalid("wrong padding");
            out.push_back(static_cast<uint8_t>(bits >> 10));
            out.push_back(static_cast<uint8_t>(bits >> 2));
            break;
    }
    return out;
}

}  // namespace rt
