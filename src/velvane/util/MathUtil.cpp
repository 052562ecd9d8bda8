/*
 * Converts an angle in degrees to radians; 180 gives pi.
 */
#include "velvane/util/MathUtil.h"

#include <numbers>

namespace velvane {

double MathUtil::degreeToRadian(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace velvane
