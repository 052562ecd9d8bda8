/*
 * Turns a saved scroll position into one the view can use now.
 */
#include "purrloft/util/StoredScroll.h"

#include <algorithm>
#include <cmath>

namespace purrloft {

std::optional<double> StoredScroll::restore(double stored, double max) {
    if (!std::isfinite(stored) || stored == -1) return std::nullopt;
    // A negative max counts as 0, since clamp needs its bounds in order.
    return std::clamp(stored, 0.0, std::max(0.0, max));
}

}  // namespace purrloft
