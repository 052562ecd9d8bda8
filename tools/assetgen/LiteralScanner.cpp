/*
 * Collects the characters that C++ sources use in string literals, without a full parser. scanTree
 * reads the source files under a folder and hands their text to literals, which steps over
 * comments, numbers and character literals so that quotes inside them open no string. Literal
 * bodies are first brought to UTF-8 bytes by the decode helpers and then turned into code points
 * by decodeUtf8. The helpers share one cursor, i, passed by reference: each leaves it behind what
 * it consumed, and an unterminated construct ends at the line or the text's end.
 */
#include "LiteralScanner.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {
namespace {

// Plain ASCII ranges, independent of the locale; bytes of multibyte characters do not count as
// identifier characters.
bool isIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isIdentChar(char c) { return isIdentStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Surrogates and values above 0x10FFFF have no UTF-8 form and become U+FFFD. U+3042 takes the
// three-byte branch and gives E3 81 82.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the body of a non-raw literal that starts at src[i] (just after the quote) and
// advances i past the closing quote. Narrow literals keep \x and octal escapes as bytes (they
// may spell UTF-8); wide ones take them as code points.
std::string decodeQuoted(std::string_view src, size_t& i, bool wide) {
    std::string bytes;
    // Narrow "\xE3\x81\x82" stays three bytes, which decodeUtf8 later joins to U+3042. A wide
    // "\xE9" is a code point and is written as C3 A9. Narrow values above 0xFF cannot be a byte
    // and are taken as code points too.
    auto putValue = [&](uint32_t v) {
        if (!wide && v <= 0xFF) bytes += static_cast<char>(v);
        else appendUtf8(bytes, v);
    };
    while (i < src.size()) {
        const char c = src[i];
        if (c == '"') {
            ++i;
            break;
        }
        if (c == '\n') break;  // unterminated: stop at the line's end
        if (c != '\\') {
            bytes += c;
            ++i;
            continue;
        }
        // A backslash as the very last character has nothing to escape, so it is dropped.
        if (i + 1 >= src.size()) {
            ++i;
            break;
        }
        const char e = src[i + 1];
        i += 2;
        switch (e) {
            case 'n': bytes += '\n'; break;
            case 't': bytes += '\t'; break;
            case 'r': bytes += '\r'; break;
            case 'a': bytes += '\a'; break;
            case 'b': bytes += '\b'; break;
            case 'f': bytes += '\f'; break;
            case 'v': bytes += '\v'; break;
            case '\n': break;  // line continuation
            case 'x': {
                uint32_t v = 0;
                // A hex escape has no length limit in C++, so it takes digits as long as they
                // come; past eight, the earliest are shifted out of v.
                while (i < src.size() && hexValue(src[i]) >= 0) {
                    v = (v << 4) | static_cast<uint32_t>(hexValue(src[i]));
                    ++i;
                }
                putValue(v);
                break;
            }
            case 'u':
            case 'U': {
                const int digits = e == 'u' ? 4 : 8;
                uint32_t v = 0;
                int n = 0;
                while (n < digits && i < src.size() && hexValue(src[i]) >= 0) {
                    v = (v << 4) | static_cast<uint32_t>(hexValue(src[i]));
                    ++i;
                    ++n;
                }
                // Too few digits make the escape invalid, which leaves one U+FFFD in its place.
                appendUtf8(bytes, n == digits ? v : 0xFFFD);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    uint32_t v = static_cast<uint32_t>(e - '0');
                    // At most two more digits follow the first, so "\1012" is the letter A and
                    // then a 2.
                    for (int n = 0; n < 2 && i < src.size() && src[i] >= '0' && src[i] <= '7'; ++n, ++i)
                        v = v * 8 + static_cast<uint32_t>(src[i] - '0');
                    putValue(v);
                } else {
                    bytes += e;  // \" \' \\ \? and unknown escapes stand for the character
                }
        }
    }
    return bytes;
}

// A raw literal's body: src[i] is just after the opening quote.
std::string decodeRaw(std::string_view src, size_t& i) {
    const size_t open = src.find('(', i);
    // A raw string delimiter has at most 16 characters. With no parenthesis in that range the rest
    // of the text is given up and no body is returned.
    if (open == std::string_view::npos || open - i > 16) {
        i = src.size();
        return {};
    }
    // The delimiter is part of the end mark, so in R"x(a)b)x" the first parenthesis does not close
    // the literal and the body is a)b.
    const std::string closing = ")" + std::string(src.substr(i, open - i)) + "\"";
    const size_t end = src.find(closing, open + 1);
    if (end == std::string_view::npos) {
        i = src.size();
        return std::string(src.substr(open + 1));
    }
    i = end + closing.size();
    return std::string(src.substr(open + 1, end - open - 1));
}

// Skipping these keeps a double quote in single quotes from opening a string. An escape moves two
// characters, so an escaped quote does not end the literal; that step may pass the end of the
// text, which the bounds checks allow for.
void skipCharLiteral(std::string_view src, size_t& i) {
    ++i;  // the opening quote
    while (i < src.size() && src[i] != '\'' && src[i] != '\n') i += src[i] == '\\' ? 2 : 1;
    if (i < src.size()) ++i;
}

}  // namespace

// Malformed input does not stop decoding: an offending byte gives one U+FFFD and decoding resumes
// at the next byte. Lead bytes C0, C1 and F5 upwards are refused outright, since they could begin
// only overlong forms or values beyond Unicode.
std::u32string LiteralScanner::decodeUtf8(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp;
        if (b < 0x80) {
            out += b;
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            cp = b & 0x07;
        } else {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the text before any of them is read.
        bool ok = i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        // The smallest value that needs this length. It rejects overlong forms: E0 80 80 would
        // decode to 0, below 0x800.
        const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += cp;
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::vector<std::u32string> LiteralScanner::literals(std::string_view src) {
    std::vector<std::u32string> found;
    size_t i = 0;
    while (i < src.size()) {
        const char c = src[i];
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            const size_t eol = src.find('\n', i);
            i = eol == std::string_view::npos ? src.size() : eol + 1;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            const size_t end = src.find("*/", i + 2);
            i = end == std::string_view::npos ? src.size() : end + 2;
        } else if (isIdentStart(c)) {
            const size_t start = i;
            while (i < src.size() && isIdentChar(src[i])) ++i;
            // Identifiers are read whole so that an encoding prefix is recognised only when it
            // stands alone. After any other name the cursor stays on the quote, and the next round
            // reads an ordinary literal.
            const std::string_view ident = src.substr(start, i - start);
            if (i < src.size() && src[i] == '"') {
                const bool raw = ident == "R" || ident == "u8R" || ident == "uR" || ident == "UR" || ident == "LR";
                const bool narrow = ident == "u8" || ident == "u8R";
                const bool wide = !narrow && (ident == "u" || ident == "U" || ident == "L" || raw);
                if (raw || narrow || wide) {
                    ++i;
                    found.push_back(decodeUtf8(raw ? decodeRaw(src, i) : decodeQuoted(src, i, wide && !raw)));
                }
            } else if (i < src.size() && src[i] == '\'' &&
                       (ident == "u8" || ident == "u" || ident == "U" || ident == "L")) {
                skipCharLiteral(src, i);
            }
        } else if (isDigit(c) || (c == '.' && i + 1 < src.size() && isDigit(src[i + 1]))) {
            // A number, digit separators (1'000) and exponent signs included.
            ++i;
            // Without this loop the separator in 1'000 would open a character literal and swallow
            // code up to the next quote. A sign belongs to the number only straight after an
            // exponent letter, as in 1e+5.
            while (i < src.size()) {
                const char d = src[i];
                if (isIdentChar(d) || d == '.' || d == '\'') {
                    ++i;
                } else if ((d == '+' || d == '-') && (src[i - 1] == 'e' || src[i - 1] == 'E' ||
                                                      src[i - 1] == 'p' || src[i - 1] == 'P')) {
                    ++i;
                } else {
                    break;
                }
            }
        } else if (c == '"') {
            ++i;
            found.push_back(decodeUtf8(decodeQuoted(src, i, false)));
        } else if (c == '\'') {
            skipCharLiteral(src, i);
        } else {
            ++i;
        }
    }
    return found;
}

std::set<char32_t> LiteralScanner::scanTree(const std::string& dir) {
    namespace fs = std::filesystem;
    std::set<char32_t> chars;
    std::error_code ec;
    // A missing folder is an error here, so a wrong path cannot pass for a tree without literals.
    if (!fs::is_directory(dir, ec)) throw std::runtime_error("source folder not found: " + dir);
    // The iterator reports failures through ec instead of throwing; an error ends the loop and is
    // raised below it.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(it->path(), std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + it->path().string());
        std::ostringstream text;
        text << in.rdbuf();
        for (const auto& literal : literals(text.str())) {
            for (char32_t cp : literal) {
                // Control characters, from tab and newline up to the 0x80 to 0x9F block, are left
                // out as they have no glyph; the space is kept.
                if (cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0)) chars.insert(cp);
            }
        }
    }
    if (ec) throw std::runtime_error("cannot scan " + dir + ": " + ec.message());
    return chars;
}

}  // namespace assetgen
