/*
 * Turns the amount into decimal digits once and then cuts that string into groups of four, so no
 * unit is worked out by division. amountText makes the digits, and the two public forms choose a
 * unit by testing thresholds from the largest down, an order the tests rely on. The helpers count
 * places from the right, so they need whole digits and enough of them; the thresholds ensure both.
 */
#include "purrloft/util/GoldUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "runtime/base/Number.h"

namespace purrloft {

namespace {

constexpr double HYAKU_MAN = 1e6;
constexpr double ITI_OKU = 1e8;
constexpr double JU_OKU = 1e9;
constexpr double ICCHOU = 1e12;
constexpr double JUCCHOU = 1e13;
constexpr double IKKEI = 1e16;
constexpr double JUKKEI = 1e17;
constexpr double ITIGAI = 1e20;
constexpr double JUGAI = 1e21;

// Every digit of a whole double; printf-style fixed output is exact at any magnitude.
std::string wholeDigits(double whole) {
    // The largest finite double has 309 digits before the point, so the buffer is big enough.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
    return std::string(buf, res.ptr);
}

// The shortest round-trip digits laid out positionally.
std::string shortestPositional(double value) {
    // Catches negative zero as well, which would otherwise come out with a sign.
    if (value == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    std::string sign;
    size_t pos = 0;
    if (sci[0] == '-') {
        sign = "-";
        pos = 1;
    }
    const size_t ePos = sci.find('e');
    std::string digits;
    for (size_t i = pos; i < ePos; ++i) {
        if (sci[i] != '.') digits += sci[i];
    }
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    // The decimal point stands after exponent + 1 digits.
    const int pointAt = exponent + 1;
    // Three layouts: 1.5e-05 has pointAt -4 and becomes 0.000015; 1e+02 has pointAt 3 and one
    // digit, so two zeros are added for 100; 1.25e+01 has pointAt 2 and becomes 12.5.
    std::string out;
    if (pointAt <= 0) {
        out = "0." + std::string(static_cast<size_t>(-pointAt), '0') + digits;
    } else if (static_cast<size_t>(pointAt) >= digits.size()) {
        out = digits + std::string(static_cast<size_t>(pointAt) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<size_t>(pointAt)) + "." + digits.substr(static_cast<size_t>(pointAt));
    }
    return sign + out;
}

// The count of a unit of 10^places: the digits left of the last `places` ones.
std::string head(const std::string& digits, size_t places) { return digits.substr(0, digits.size() - places); }

// The four digits in places `top` to `top - 3` from the right.
std::string group(const std::string& digits, size_t top) { return digits.substr(digits.size() - top, 4); }

// The digit in place `place` from the right.
char digitAt(const std::string& digits, size_t place) { return digits[digits.size() - place]; }

// A four-digit group with its unit: d000 shortens to d千, an all-zero group vanishes.
std::string groupWithUnit(const std::string& g, const char* unit) {
    // With 万, the group 3000 becomes 3千万 and 0000 becomes nothing, while 0050 keeps its zeros as
    // 0050万.
    if (g.compare(1, 3, "000") == 0) {
        if (g[0] == '0') return "";
        return std::string(1, g[0]) + "千" + unit;
    }
    return g + unit;
}

// Keeps only the leading digit of a group and drops the three below it; a zero there leaves the
// unit out.
std::string thousandsOf(const std::string& digits, size_t place, const char* unit) {
    const char d = digitAt(digits, place);
    if (d == '0') return "";
    return std::string(1, d) + "千" + unit;
}

}  // namespace

std::string GoldUtil::amountText(double amount) {
    if (!std::isfinite(amount)) return rt::numberToString(amount);
    // Up to 100 the fraction stays, so 99.5 reads 99.5, while 100.5 is floored to 100. Negative
    // amounts also take the second path.
    if (amount > 100) return wholeDigits(std::floor(amount));
    return shortestPositional(amount);
}

std::string GoldUtil::createGoldStr(double amount) {
    const std::string d = amountText(amount);
    if (!std::isfinite(amount)) return d;
    // head gives the count of the unit and group the four digits after it. In the 億 case
    // 120030000000 splits into 1200 and 3000 and reads 1200億3千万.
    if (amount >= ITIGAI) return head(d, 20) + "垓" + groupWithUnit(group(d, 20), "京");
    if (amount >= IKKEI) return head(d, 16) + "京" + groupWithUnit(group(d, 16), "兆");
    if (amount >= ICCHOU) return head(d, 12) + "兆" + groupWithUnit(group(d, 12), "億");
    if (amount >= ITI_OKU) return head(d, 8) + "億" + groupWithUnit(group(d, 8), "万");
    // 万 begins at a million, so 999999 stays plain digits. The last four digits carry no unit and
    // are not shortened: 1235000 reads 123万5000, and 1230000 reads 123万.
    if (amount >= HYAKU_MAN) {
        const std::string last = d.substr(d.size() - 4);
        return head(d, 4) + "万" + (last == "0000" ? "" : last);
    }
    return d;
}

std::string GoldUtil::createGoldStrForRent(double amount) {
    const std::string d = amountText(amount);
    if (!std::isfinite(amount)) return d;
    // From 億 up each unit has two thresholds, the higher at ten of the unit. 250000000 reads
    // 2億5千万, but 1250000000 reads 12億; the rest is cut, not rounded.
    if (amount >= JUGAI) return head(d, 20) + "垓";
    if (amount >= ITIGAI) return head(d, 20) + "垓" + thousandsOf(d, 20, "京");
    if (amount >= JUKKEI) return head(d, 16) + "京";
    if (amount >= IKKEI) return head(d, 16) + "京" + thousandsOf(d, 16, "兆");
    if (amount >= JUCCHOU) return head(d, 12) + "兆";
    if (amount >= ICCHOU) return head(d, 12) + "兆" + thousandsOf(d, 12, "億");
    if (amount >= JU_OKU) return head(d, 8) + "億";
    if (amount >= ITI_OKU) return head(d, 8) + "億" + thousandsOf(d, 8, "万");
    if (amount >= HYAKU_MAN) return head(d, 4) + "万";
    return d;
}

}  // namespace purrloft
