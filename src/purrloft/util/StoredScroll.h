#pragma once
// A scroll position kept in the save data for a scroll view: -1 (or anything not finite) is
// none, and one that lies outside the view's content is brought back within it.
#include <optional>

namespace purrloft {

class StoredScroll {
public:
    StoredScroll() = delete;

    // max is the largest position the view's content allows.
    static std::optional<double> restore(double stored, double max);
};

}  // namespace purrloft
