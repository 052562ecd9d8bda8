#pragma once
// Gold amounts as Japanese text with the myriad units 万, 億, 兆, 京 and 垓; callers append the
// currency themselves.
#include <string>

namespace purrloft {

class GoldUtil {
public:
    // The long form: the largest unit with its count and the next four-digit group.
    static std::string createGoldStr(double amount);
    // The short form for rents per second: the largest unit only, plus the thousands of the next
    // unit when the count is a single digit of 億 and above.
    static std::string createGoldStrForRent(double amount);

    // The digits both forms read: above 100 the exact whole digits of the floored amount, else
    // the shortest text that reads back as the amount, positional, never with an exponent.
    static std::string amountText(double amount);
};

}  // namespace purrloft
