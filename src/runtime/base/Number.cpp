/*
 * Converts between doubles and ECMAScript text and 32-bit integers. Printing takes the shortest
 * round-trip digits from std::to_chars and lays them out by the position of the decimal point.
 * Parsing trims white space, splits off a hex prefix or a sign, and checks the decimal grammar by
 * hand before std::from_chars computes the value. The integer conversions share one wrap modulo
 * 2^32. Nothing here keeps state between calls, and bad text is reported as NaN rather than by an
 * exception.
 */
#include "runtime/base/Number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

#include "runtime/base/Text.h"

namespace rt {

namespace {

constexpr double kTwo32 = 4294967296.0;

// The value modulo 2^32 in [0, 2^32), after truncation toward zero; fmod is exact.
double wrap32(double value) {
    if (!std::isfinite(value)) return 0;
    double m = std::fmod(std::trunc(value), kTwo32);
    // fmod keeps the sign of its first argument, so a negative remainder is shifted up: -1 becomes
    // 4294967295, which toInt32 turns back into -1. Without the shift, casting a negative double
    // to uint32_t would be undefined.
    if (m < 0) m += kTwo32;
    return m;
}

// White space and line terminators as the language trims them from numeric text.
bool isNumberSpace(char32_t c) {
    switch (c) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0xA0:
        case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        case 0xFEFF:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

// The text without leading and trailing white space; malformed bytes make it no number anyway.
std::string trimNumberSpace(std::string_view text) {
    // Trimming works on code points because spaces such as U+3000 take several bytes in UTF-8.
    // Text of nothing but spaces comes out empty, which parseNumber reads as 0.
    const auto cps = utf8ToCodePoints(text);
    size_t front = 0, back = cps.size();
    while (front < back && isNumberSpace(cps[front])) ++front;
    while (back > front && isNumberSpace(cps[back - 1])) --back;
    return codePointsToUtf8(std::vector<char32_t>(cps.begin() + static_cast<std::ptrdiff_t>(front),
                                                  cps.begin() + static_cast<std::ptrdiff_t>(back)));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Unsigned decimal literal: digits [. digits] [e [+-] digits], with digits on at least one
// side of the point.
double parseUnsignedDecimal(std::string_view s) {
    if (s == "Infinity") return kInf;
    size_t i = 0;
    size_t intDigits = 0, fracDigits = 0;
    size_t firstNonZeroInt = std::string_view::npos;
    while (i < s.size() && isDigit(s[i])) {
        if (s[i] != '0' && firstNonZeroInt == std::string_view::npos) firstNonZeroInt = i;
        ++i, ++intDigits;
    }
    size_t leadingFracZeros = 0;
    bool fracNonZero = false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            if (s[i] != '0') fracNonZero = true;
            if (!fracNonZero) ++leadingFracZeros;
            ++i, ++fracDigits;
        }
    }
    // Rejects an empty text, a lone "." and a second sign, as in "--5".
    if (intDigits + fracDigits == 0) return kNaN;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        if (i >= s.size() || !isDigit(s[i])) return kNaN;
        while (i < s.size() && isDigit(s[i])) {
            // The cap stops the growth of a huge exponent: the result stays below 10^10, so it
            // cannot overflow, yet is still far beyond the range of a double.
            if (exponent < 1000000000) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (negative) exponent = -exponent;
    }
    if (i != s.size()) return kNaN;

    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // from_chars reports overflow and underflow with the same code and leaves the value unset, so
    // the two are told apart here.
    if (ec == std::errc::result_out_of_range) {
        // Decimal magnitude of the leading significant digit decides overflow or underflow.
        long long magnitude;
        // The digits start at index 0, so the subtraction drops leading zeros: "00123e400" gives 5
        // - 2 = 3, and 3 + 400 > 0 means infinity. "0.001e-400" gives -2, and -402 means 0.
        if (firstNonZeroInt != std::string_view::npos)
            magnitude = static_cast<long long>(intDigits - firstNonZeroInt);
        else if (fracNonZero)
            magnitude = -static_cast<long long>(leadingFracZeros);
        else
            return 0;
        return magnitude + exponent > 0 ? kInf : 0.0;
    }
    if (ec != std::errc() || ptr != s.data() + s.size()) return kNaN;
    return value;
}

}  // namespace

std::string numberToString(double value) {
    if (std::isnan(value)) return "NaN";
    // Also catches -0, which compares equal to 0 and so prints without a sign.
    if (value == 0) return "0";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::string out;
    if (value < 0) {
        out.push_back('-');
        value = -value;
    }

    // Shortest round-trip digits in the form d[.ddd]e[+-]xx.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    const size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits.push_back(c);
    int exp10 = 0;
    // from_chars for integers refuses a leading '+', so it is skipped; a '-' is read as part of
    // the number.
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exp10);

    const int k = static_cast<int>(digits.size());
    const int n = exp10 + 1;  // position of the decimal point relative to the digits
    // With k digits and the point after n of them, 123.45 has digits "12345" and n = 3 and takes
    // the second branch. 1e20 has n = 21 and is padded with 20 zeros, while 1e21 has n = 22 and
    // falls through to "1e+21". At the small end 0.000001 has n = -5 and stays plain, and 1e-7 has
    // n = -6 and prints as "1e-7".
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, static_cast<size_t>(n));
        out.push_back('.');
        out.append(digits, static_cast<size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-n), '0');
        out += digits;
    } else {
        out.push_back(digits[0]);
        if (k > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('e');
        out.push_back(n - 1 < 0 ? '-' : '+');
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

int32_t toInt32(double value) {
    // The cast goes through uint32_t because wrapped values from 2^31 up do not fit int32_t
    // directly: 2147483648 becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(wrap32(value)));
}

uint32_t toUint32(double value) { return static_cast<uint32_t>(wrap32(value)); }

double parseNumber(const std::string& text) {
    const std::string trimmed = trimNumberSpace(text);
    std::string_view s = trimmed;
    if (s.empty()) return 0;
    // The prefix is tested before the sign, so "-0x10" reaches the decimal parser and gives NaN. A
    // bare "0x" fails the length test and ends as NaN the same way.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        std::string_view hex = s.substr(2);
        // The hex format of from_chars also takes a sign, a point and a 'p' exponent; this check
        // leaves plain digits only, so out of range can mean nothing but too large.
        for (char c : hex)
            if (!isHexDigit(c)) return kNaN;
        double value = 0;
        auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex);
        if (ec == std::errc::result_out_of_range) return kInf;
        if (ec != std::errc() || ptr != hex.data() + hex.size()) return kNaN;
        return value;
    }
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    const double value = parseUnsignedDecimal(s);
    // Negating afterwards keeps the sign of zero: "-0" gives -0.
    return negative ? -value : value;
}

}  // namespace rt
