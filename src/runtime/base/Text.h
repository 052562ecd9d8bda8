#pragma once
// UTF-8 text helpers; the runtime counts string lengths in UTF-16 code units.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<char32_t> utf8ToCodePoints(std::string_view text);
std::string codePointsToUtf8(const std::vector<char32_t>& codePoints);
void appendUtf8(std::string& out, char32_t codePoint);
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);
// Number of UTF-16 code units the text has.
size_t utf16Length(std::string_view text);
// The longest prefix of the text that is at most maxBytes long and ends on a character boundary.
std::string_view utf8Truncate(std::string_view text, size_t maxBytes);

}  // namespace rt
