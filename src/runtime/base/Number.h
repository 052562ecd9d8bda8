#pragma once
// Numbers printed and converted the way the ECMAScript runtime does it.
#include <cstdint>
#include <string>

namespace rt {

// Shortest round-trip digits; exponent form only below 1e-6 and from 1e21 up; -0 prints "0".
std::string numberToString(double value);
// ECMAScript ToInt32: NaN and infinities give 0, others wrap modulo 2^32.
int32_t toInt32(double value);
// ECMAScript ToUint32.
uint32_t toUint32(double value);
// A number parsed as the runtime's Number(text) would: NaN when the text is not a number.
double parseNumber(const std::string& text);

}  // namespace rt
