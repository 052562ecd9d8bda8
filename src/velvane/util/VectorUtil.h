#pragma once
// Sums and typed copies of vectors.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/data/Value.h"

namespace velvane {

class VectorUtil {
public:
    // 32-bit sum, wrapping on overflow.
    static int32_t sumAsInt(const std::vector<int32_t>& values);
    // Sum modulo 2^32.
    static uint32_t sumAsUInt(const std::vector<uint32_t>& values);
    // Added in index order.
    static double sumAsNumber(const std::vector<double>& values);
    // Each element in its text form.
    static std::vector<std::string> createFromStringArray(const rt::ValueArray& array);
    // Each element converted to an int as the runtime's int() does.
    static std::vector<int32_t> createFromIntArray(const rt::ValueArray& array);
};

}  // namespace velvane
