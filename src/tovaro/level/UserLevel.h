#pragma once
// The player's progression record: a level that rises through the installed level-up table,
// the experience toward the next level, all experience ever gained, and the gold wallet. It
// neither floors nor caps gold: whoever changes it applies the game's rules.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/data/ByteArray.h"
#include "runtime/data/Value.h"
#include "runtime/signals/Signal.h"
#include "tovaro/level/AddExpResult.h"
#include "tovaro/level/LevelupBonus.h"

namespace tovaro {

class UserLevel {
public:
    UserLevel() = default;
    UserLevel(const UserLevel&) = delete;
    UserLevel& operator=(const UserLevel&) = delete;

    // From a loaded save object (a missing member reads as 0); a level below 1 reads as 1 and a
    // gold that is not a finite number as 0.
    static std::shared_ptr<UserLevel> createFromObject(const rt::Value& object);
    // From the older 16-byte form: level, exp, totalExp (unsigned 32-bit), gold (32-bit float),
    // big-endian; the same rules for level and gold.
    static std::shared_ptr<UserLevel> createFromByteArray(rt::ByteArray bytes);

    // Adds experience and rises through the table. Throws rt::Error before LevelService::setup.
    AddExpResult addExp(uint32_t exp);
    // The experience still needed for the next level (throws before setup).
    uint32_t nextExp() const;
    // The bonus of the next level (throws before setup).
    LevelupBonusPtr nextBonus() const;
    // Every bonus of type T held at the current level, in table order (throws before setup).
    template <class T>
    std::vector<LevelupBonusPtr> getAquairedBonus() const {
        return getAquairedBonus([](const LevelupBonus& b) { return dynamic_cast<const T*>(&b) != nullptr; });
    }
    std::vector<LevelupBonusPtr> getAquairedBonus(const std::function<bool(const LevelupBonus&)>& isOfType) const;

    rt::Value toObject() const;
    rt::ByteArray toByteArray() const;

    uint32_t level() const { return _level; }
    void setLevel(uint32_t level) { _level = level; }
    uint32_t exp() const { return _exp; }
    void setExp(uint32_t exp) { _exp = exp; }
    uint32_t totalExp() const { return _totalExp; }
    void setTotalExp(uint32_t total) { _totalExp = total; }
    double gold() const { return _gold; }
    // Dispatches sigChangeGold with the new value when it differs from the old one.
    void setGold(double gold);

    rt::Signal<uint32_t>& sigChangeLevel() { return _sigChangeLevel; }
    rt::Signal<uint32_t>& sigChangeExp() { return _sigChangeExp; }
    rt::Signal<double>& sigChangeGold() { return _sigChangeGold; }

private:
    uint32_t _level = 1;
    uint32_t _exp = 0;
    uint32_t _totalExp = 0;
    double _gold = 0;
    rt::Signal<uint32_t> _sigChangeLevel;
    rt::Signal<uint32_t> _sigChangeExp;
    rt::Signal<double> _sigChangeGold;
};

using UserLevelPtr = std::shared_ptr<UserLevel>;

}  // namespace tovaro
