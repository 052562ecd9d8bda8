#pragma once
// Names the building after the player: the player's name with a suffix, or a prefix with it.
#include <string>
#include <vector>

namespace purrloft {

class ApartNameCreator {
public:
    static const std::vector<std::string> PREFIX;
    static const std::vector<std::string> SUFFIX;

    ApartNameCreator() = delete;

    // A new name for the stored player name (empty when there is none).
    static std::string createName();
};

}  // namespace purrloft
