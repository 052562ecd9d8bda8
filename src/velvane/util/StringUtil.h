#pragma once
// Text helpers measured in half-width units: a UTF-16 code unit above 255 counts 2, others 1.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velvane {

class StringUtil {
public:
    // Construction fails: the class has static members only.
    StringUtil();

    // The values joined with the separator; an empty list gives "".
    static std::string concat(const std::vector<std::string>& values, std::string_view separator);
    // The width in half-width units ("閉じる" is 6, "OK" is 2, a character outside the basic
    // plane is 4).
    static int32_t getLengthIn2byteChar(std::string_view text);
    // 1 plus the number of "\n".
    static int32_t getNumLine(std::string_view text);
    // Every occurrence replaced, scanning from the start without overlaps. An empty search
    // text leaves the text unchanged.
    static std::string replace(std::string_view text, std::string_view search, std::string_view replacement);
    // The text wrapped into lines of at most maxWidth half-width units; a wide character is
    // never split. A character wider than maxWidth stands alone on its line.
    static std::vector<std::string> splitString(std::string_view text, int32_t maxWidth);
    // The number's decimal text with "0" put in front until it is at least width long.
    static std::string zeroPadding(double number, uint32_t width);
};

}  // namespace velvane
