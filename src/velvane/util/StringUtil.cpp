/*
 * Joins, measures, replaces, wraps and pads UTF-8 text. Widths are taken from UTF-16 units or code
 * points, not bytes, so a three-byte kana counts 2. Line counting and replacing work on the bytes
 * directly, which holds for valid UTF-8 because no character's bytes occur inside another's.
 */
#include "velvane/util/StringUtil.h"

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/base/Text.h"

namespace velvane {

namespace {

// Width of one code point: 2 per UTF-16 unit above 255.
int32_t widthOf(char32_t c) {
    // A code point above 0xFFFF is a surrogate pair in UTF-16, two units of 2 each, which keeps
    // this in step with getLengthIn2byteChar.
    if (c <= 0xFF) return 1;
    return c > 0xFFFF ? 4 : 2;
}

}  // namespace

StringUtil::StringUtil() { throw rt::IllegalOperationError("StringUtilはインスタンスを作成することができません"); }

std::string StringUtil::concat(const std::vector<std::string>& values, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += values[i];
    }
    return out;
}

int32_t StringUtil::getLengthIn2byteChar(std::string_view text) {
    int32_t length = 0;
    for (char16_t unit : rt::utf8ToUtf16(text)) length += unit > 0xFF ? 2 : 1;
    return length;
}

int32_t StringUtil::getNumLine(std::string_view text) {
    int32_t lines = 1;
    for (char c : text)
        if (c == '\n') ++lines;
    return lines;
}

std::string StringUtil::replace(std::string_view text, std::string_view search, std::string_view replacement) {
    // An empty search text would match at p without ever advancing it, and the loop would not end.
    if (search.empty()) return std::string(text);
    std::string out;
    size_t p = 0;
    for (size_t q = text.find(search, p); q != std::string_view::npos; q = text.find(search, p)) {
        out.append(text.substr(p, q - p));
        out.append(replacement);
        // Continues behind the match in the source text, so inserted text is not searched again:
        // "a" replaced by "aa" still ends.
        p = q + search.size();
    }
    out.append(text.substr(p));
    return out;
}

std::vector<std::string> StringUtil::splitString(std::string_view text, int32_t maxWidth) {
    const std::vector<char32_t> chars = rt::utf8ToCodePoints(text);
    // Starts with one line, so empty text gives a single empty line, not an empty list.
    std::vector<std::string> lines(1);
    int32_t w = 0;
    // A line closed by a line feed or by the width is opened only when a character arrives for
    // it, so trailing line feeds leave no empty line behind.
    bool closed = false;
    auto append = [&](char32_t c) {
        if (closed) {
            lines.emplace_back();
            closed = false;
        }
        rt::appendUtf8(lines.back(), c);
    };
    for (char32_t c : chars) {
        if (c == U'\n') {
            // With no width on the current line the line feed is dropped: "a\n\nb" gives two
            // lines, and a line feed right after a full line adds no blank one.
            if (w > 0) {
                closed = true;
                w = 0;
            }
            continue;
        }
        const int32_t w2 = w + widthOf(c);
        // With maxWidth 3, "abあ" stands at 2 when "あ" would make it 4, so "あ" opens a second line.
        // The w > 0 test keeps an overwide character from closing a line that has nothing on it.
        if (w2 > maxWidth && w > 0) {
            // Does not fit: the same character goes onto a new line.
            closed = true;
            w = 0;
        }
        append(c);
        const int32_t width = w + widthOf(c);
        if (width >= maxWidth) {
            closed = true;
            w = 0;
        } else {
            w = width;
        }
    }
    return lines;
}

std::string StringUtil::zeroPadding(double number, uint32_t width) {
    std::string digits = rt::numberToString(number);
    const size_t length = rt::utf16Length(digits);
    if (length >= width) return digits;
    // 7 at width 3 gives "007".
    return std::string(width - length, '0') + digits;
}

}  // namespace velvane
