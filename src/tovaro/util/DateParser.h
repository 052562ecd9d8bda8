#pragma once
// Dates of the platform server's campaign periods: "YYYY-MM-DDTHH:MM:SS", optionally with "." and
// a fraction (ignored), read as UTC.
#include <string>

namespace tovaro {

class DateParser {
public:
    // Construction fails: the class has static members only.
    DateParser();

    // Milliseconds since the epoch of the UTC date and time the text writes (zero milliseconds),
    // whatever the current date. A part that is not a plain number reads as 0; a text without
    // "T" throws rt::ArgumentError. A date beyond the runtime's range gives NaN.
    static double parse(const std::string& text);
};

}  // namespace tovaro
