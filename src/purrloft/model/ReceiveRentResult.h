#pragma once
// The outcome of collecting the rent box.

namespace purrloft {

class ReceiveRentResult {
public:
    ReceiveRentResult(double addGold, bool levelup) : add_gold(addGold), isLevelup(levelup) {}

    // The amount moved from the box to the gold.
    double add_gold;
    // The box was full and grew.
    bool isLevelup;
};

}  // namespace purrloft
