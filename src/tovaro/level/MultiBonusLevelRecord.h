#pragma once
// A level that grants several bonuses; its single bonus stays empty.
#include <cstdint>
#include <vector>

#include "tovaro/level/LevelupRecord.h"

namespace tovaro {

class MultiBonusLevelRecord : public LevelupRecord {
public:
    MultiBonusLevelRecord(uint32_t needExp, std::vector<LevelupBonusPtr> bonuses);

    std::vector<LevelupBonusPtr> bonuses;
};

}  // namespace tovaro
