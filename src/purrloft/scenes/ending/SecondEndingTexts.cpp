/*
 * Builds the six closing texts into one list on the first call.
 */
#include "purrloft/scenes/ending/SecondEndingTexts.h"

namespace purrloft {

const std::vector<std::string>& SecondEndingTexts::STRINGS() {
    static const std::vector<std::string> strings{T1, T2, T3, T4, T5, T6};
    return strings;
}

}  // namespace purrloft
