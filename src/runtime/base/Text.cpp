/*
 * Converts text between UTF-8, UTF-16 and code points, replacing what is malformed by U+FFFD
 * instead of failing. Everything that reads UTF-8 steps through it with decodeOne, so conversion,
 * length and truncation agree on where characters begin and end. Everything that writes UTF-8 goes
 * through appendUtf8, which keeps surrogates and values above U+10FFFF out of the result.
 */
#include "runtime/base/Text.h"

namespace rt {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes one character at pos; returns the bytes it takes (at least 1). A malformed sequence
// yields U+FFFD for its longest valid prefix, so the next character starts at the bad byte.
size_t decodeOne(std::string_view text, size_t pos, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    size_t length;
    char32_t cp;
    // Bounds of the second byte exclude overlong forms, surrogates and values above U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        // Stray continuation bytes land here, as do C0, C1 and F5 to FF, which never start a valid
        // sequence.
        out = kReplacement;
        return 1;
    }
    for (size_t i = 1; i < length; ++i) {
        if (pos + i >= text.size()) {
            out = kReplacement;
            return i;
        }
        const auto b = static_cast<unsigned char>(text[pos + i]);
        // Only the second byte has narrowed bounds: E0 80 is refused at once because E0 needs at
        // least A0 there.
        const bool ok = i == 1 ? (b >= lo && b <= hi) : isContinuation(b);
        if (!ok) {
            out = kReplacement;
            return i;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    out = cp;
    return length;
}

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

std::vector<char32_t> utf8ToCodePoints(std::string_view text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so this reserve is never exceeded.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp;
        pos += decodeOne(text, pos, cp);
        out.push_back(cp);
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    // Replacing first means the branches below only see encodable values; U+FFFD itself then takes
    // the three-byte form.
    if (isSurrogate(cp) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string codePointsToUtf8(const std::vector<char32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) appendUtf8(out, cp);
    return out;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp;
        pos += decodeOne(text, pos, cp);
        if (cp >= 0x10000) {
            // The 20 bits left after the subtraction are split in halves: U+1F600 leaves 0xF600,
            // giving D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // The bound on i + 1 is tested before the next unit is read, so a high surrogate at the
        // very end counts as unpaired. A valid pair uses up two units, hence the extra increment.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        appendUtf8(out, cp);  // an unpaired surrogate becomes U+FFFD
    }
    return out;
}

size_t utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp;
        pos += decodeOne(text, pos, cp);
        // Counts what utf8ToUtf16 would produce without building it: 'a', U+20AC and U+1F600 give
        // 1 + 1 + 2 = 4 units from 8 bytes.
        units += cp >= 0x10000 ? 2 : 1;
    }
    return units;
}

std::string_view utf8Truncate(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = 0;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp;
        const size_t next = pos + decodeOne(text, pos, cp);
        // A character that would cross the limit is dropped whole: 'a' followed by U+20AC cut to 3
        // bytes leaves just "a". The result is a view into the caller's text and must not outlive
        // it.
        if (next > maxBytes) break;
        end = pos = next;
    }
    return text.substr(0, end);
}

}  // namespace rt
