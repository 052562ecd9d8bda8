#pragma once
// What reaching a level grants: a text for the player and one numeric parameter.
#include <memory>
#include <string>

namespace tovaro {

class LevelupBonus {
public:
    virtual ~LevelupBonus() = default;
    virtual std::string displayText() const = 0;
    virtual double numberParam() const = 0;
};

using LevelupBonusPtr = std::shared_ptr<const LevelupBonus>;

}  // namespace tovaro
