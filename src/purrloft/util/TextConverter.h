#pragma once
// Fills the player's and the building's names into story and tutorial texts.
#include <string>

namespace purrloft {

class TextConverter {
public:
    // The first "$player_name" and the first "$apart_name" replaced by the stored names; a name
    // not yet set leaves its placeholder.
    static std::string convert(const std::string& text);
};

}  // namespace purrloft
