#pragma once
// Frame times add up with rounding errors: a step due at 0.4 s must not slip by a frame
// because twenty steps of 0.02 s sum to 0.39999999999999997.

namespace purrloft {

inline bool hasReached(double elapsed, double mark) { return elapsed >= mark - 1e-9; }

}  // namespace purrloft
