#pragma once
// Angle conversion.

namespace velvane {

class MathUtil {
public:
    // degrees * pi / 180.
    static double degreeToRadian(double degrees);
};

}  // namespace velvane
