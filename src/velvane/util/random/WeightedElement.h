#pragma once
// One item of a weighted choice with its weight.
#include <cstdint>

namespace velvane {

template <class T>
struct WeightedElement {
    T data;
    int32_t weight;
};

}  // namespace velvane
