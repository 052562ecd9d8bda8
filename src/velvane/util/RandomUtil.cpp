/*
 * Turns one replaceable source of uniform doubles into whole numbers and a percentage test. The
 * generators draw through random(), so a scripted source steers them all until it is reset. The
 * source and its engine are function-local statics, created on first use and shared by all
 * callers.
 */
#include "velvane/util/RandomUtil.h"

#include <cmath>
#include <random>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"

namespace velvane {

namespace {

double defaultRandom() {
    static std::mt19937_64 engine{std::random_device{}()};
    // 53 random bits give every double of [0, 1) on the 2^-53 grid, never 1.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

std::function<double()>& source() {
    static std::function<double()> fn = defaultRandom;
    return fn;
}

}  // namespace

RandomUtil::RandomUtil() { throw rt::IllegalOperationError("RandomUtilはインスタンスを作成することができません"); }

double RandomUtil::random() { return source()(); }

// An empty function selects the default, because calling an empty std::function would throw on the
// next draw.
void RandomUtil::setRandomSource(std::function<double()> fn) { source() = fn ? std::move(fn) : defaultRandom; }

void RandomUtil::resetRandomSource() { source() = defaultRandom; }

uint32_t RandomUtil::generateUint(uint32_t min, uint32_t max) {
    // Doubles hold every 32-bit value exactly, so the full range 0 to 4294967295 gives a span of
    // 4294967296 instead of wrapping to 0.
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1;
    return rt::toUint32(std::floor(random() * span + static_cast<double>(min)));
}

int32_t RandomUtil::generateInt(int32_t min, int32_t max) {
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1;
    return rt::toInt32(random() * span + static_cast<double>(min));
}

int32_t RandomUtil::generateIntFromRanges(const std::vector<Range>& ranges) {
    int32_t total = 0;
    for (const Range& range : ranges) total = rt::toInt32(static_cast<double>(total) + range.length());
    double x = generateUint(0, static_cast<uint32_t>(total));
    // Walks the draw down through the lengths. Ranges 1-3 and 10-12 total 4: a draw of 1 becomes
    // -1 and gives 3 - 1 = 2; a draw of 3 becomes 1, then -1, and gives 12 - 1 = 11.
    for (const Range& range : ranges) {
        x -= range.length();
        if (x <= 0) return rt::toInt32(range.end() + x);
    }
    throw rt::Error("unkwon error.  value=" + rt::numberToString(x));
}

bool RandomUtil::conditionTrue(double p) {
    const double v = generateInt(0, 1000) / 10.0;
    return v >= p;
}

}  // namespace velvane
