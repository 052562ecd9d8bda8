#include "velvane/util/Range.h"

#include "runtime/base/Number.h"

namespace velvane {

// Computed as the runtime's int arithmetic would store it: wrapped to 32 bits.
int32_t Range::length() const { return rt::toInt32(static_cast<double>(_end) - static_cast<double>(_start)); }

}  // namespace velvane
