/*
 * Sums typed vectors and converts runtime arrays to typed ones, keeping the element order. Empty
 * input gives 0 or an empty vector.
 */
#include "velvane/util/VectorUtil.h"

#include "runtime/base/Number.h"

namespace velvane {

int32_t VectorUtil::sumAsInt(const std::vector<int32_t>& values) {
    // Summed as unsigned because signed overflow is undefined in C++: 2147483647 + 1 becomes
    // 2147483648 here and -2147483648 after the cast back.
    uint32_t sum = 0;
    for (int32_t v : values) sum += static_cast<uint32_t>(v);
    return static_cast<int32_t>(sum);
}

uint32_t VectorUtil::sumAsUInt(const std::vector<uint32_t>& values) {
    uint32_t sum = 0;
    for (uint32_t v : values) sum += v;
    return sum;
}

double VectorUtil::sumAsNumber(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return sum;
}

std::vector<std::string> VectorUtil::createFromStringArray(const rt::ValueArray& array) {
    std::vector<std::string> out;
    out.reserve(array.size());
    for (const rt::Value& v : array.elements()) out.push_back(v.toString());
    return out;
}

std::vector<int32_t> VectorUtil::createFromIntArray(const rt::ValueArray& array) {
    std::vector<int32_t> out;
    out.reserve(array.size());
    for (const rt::Value& v : array.elements()) {
        // Numbers, booleans and nullish values convert directly; the rest go through their text,
        // so the string "12" becomes 12.
        if (v.isNumber()) out.push_back(v.asInt());
        else if (v.isBool()) out.push_back(v.asBool() ? 1 : 0);
        else if (v.isNullish()) out.push_back(0);
        else out.push_back(rt::toInt32(rt::parseNumber(v.toString())));
    }
    return out;
}

}  // namespace velvane
