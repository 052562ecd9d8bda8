#pragma once
// Names of the game's two save files in the documents directory.

namespace purrloft {

struct FileName {
    static constexpr const char* USER_DATA = "USER_DATA";
    static constexpr const char* RENT = "RENT";
};

}  // namespace purrloft
