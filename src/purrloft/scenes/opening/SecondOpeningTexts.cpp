/*
 * Builds the second script's play order once, on first use; an entry not listed is not played.
 */
#include "purrloft/scenes/opening/SecondOpeningTexts.h"

namespace purrloft {

const std::vector<std::string>& SecondOpeningTexts::STRINGS() {
    static const std::vector<std::string> strings{T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17};
    return strings;
}

}  // namespace purrloft
