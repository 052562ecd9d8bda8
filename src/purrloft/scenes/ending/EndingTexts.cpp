/*
 * Gathers the five closing texts, in order, into one shared list.
 */
#include "purrloft/scenes/ending/EndingTexts.h"

namespace purrloft {

const std::vector<std::string>& EndingTexts::STRINGS() {
    static const std::vector<std::string> strings{T1, T2, T3, T4, T5};
    return strings;
}

}  // namespace purrloft
