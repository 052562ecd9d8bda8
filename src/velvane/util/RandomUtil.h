#pragma once
// The framework's random numbers: whole numbers in a closed range, a value from a list of ranges
// and a percentage condition, all drawn from one uniform source r with 0 <= r < 1.
#include <cstdint>
#include <functional>
#include <vector>

#include "velvane/util/Range.h"

namespace velvane {

class RandomUtil {
public:
    // Construction fails: the class has static members only.
    RandomUtil();

    // The whole part of r * (max - min + 1) + min; the span is computed in 64-bit reals.
    static uint32_t generateUint(uint32_t min, uint32_t max);
    // r * (max - min + 1) + min, cut toward zero.
    static int32_t generateInt(int32_t min, int32_t max);
    // A value over the ranges: the first range from its start, each later one above its start,
    // every value with the same chance. Throws rt::Error when no range takes the draw.
    static int32_t generateIntFromRanges(const std::vector<Range>& ranges);
    // True when one of 0.0, 0.1, ... 100.0 drawn evenly is at least p: p is the chance of false.
    static bool conditionTrue(double p);

    // The uniform source, r in [0, 1).
    static double random();
    // Tests: replace the source with a scripted one; resetRandomSource() restores the default.
    static void setRandomSource(std::function<double()> source);
    static void resetRandomSource();
};

}  // namespace velvane
