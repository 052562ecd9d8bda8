#pragma once
// The bonus a lookup past the table's last level gives.
#include "tovaro/level/LevelupBonus.h"

namespace tovaro {

class MaxLevelBonus : public LevelupBonus {
public:
    std::string displayText() const override { return "これ以上レベルは上がりません"; }
    double numberParam() const override { return 0; }
};

}  // namespace tovaro
