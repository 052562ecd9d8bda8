#pragma once
// The two functions the game clock calls every whole second: the rent tick and, during a
// fever, its countdown.
#include <cstdint>

namespace purrloft {

class IntervalFunctions {
public:
    static constexpr const char* ID_GET_RENT = "GET_RENT";
    static constexpr const char* ID_CHECK_END_FEVER = "CHECK_END_FEVER";

    // Registers the rent tick: every second.
    static void registerIntervalFunctions();
    // One second of frame time later, registers the fever countdown: every second.
    static void addFeverFunction();
    static void removeFeverFunction();

    // The rent tick for `seconds` whole seconds: the building's current rate times the seconds
    // plus the carried fraction goes into the box once it reaches one gold.
    static void getRent(int64_t seconds);
    // The fraction carried to the next tick (hundredths), never saved.
    static double carriedFraction();
    static void resetForTest();
};

}  // namespace purrloft
