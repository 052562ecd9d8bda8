/*
 * Holds the player's level, experience and gold, and converts them to and from the two saved
 * forms. Rising goes through the table installed in LevelService, so addExp and the bonus queries
 * need setup first, while loading and saving do not. Only addExp announces level and experience
 * changes; the plain setters for them are silent.
 */
#include "tovaro/level/UserLevel.h"

#include <cmath>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "tovaro/level/LevelService.h"
#include "tovaro/level/LevelupTable.h"
#include "tovaro/level/MultiBonusLevelRecord.h"

namespace tovaro {

namespace {

const LevelupTable& table() {
    if (!LevelService::levelupTable) throw rt::Error("setupメソッドで初期化を行ってください");
    return *LevelService::levelupTable;
}

double numberMember(const rt::Value& object, const char* name) {
    const rt::Value v = object.get(name);
    // A member of another type counts as 0, just like a missing one.
    return v.isNumber() ? v.asNumber() : 0;
}

// At least 1 after the conversion: 2^32 and infinity convert to 0.
uint32_t levelOf(double stored) {
    // The comparison is false for NaN, so NaN, 0 and negative values all become 1 before any
    // conversion.
    const uint32_t level = stored >= 1 ? rt::toUint32(stored) : 1;
    return level >= 1 ? level : 1;
}
double goldOf(double stored) { return std::isfinite(stored) ? stored : 0; }

}  // namespace

std::shared_ptr<UserLevel> UserLevel::createFromObject(const rt::Value& object) {
    auto level = std::make_shared<UserLevel>();
    level->setLevel(levelOf(numberMember(object, "level")));
    level->setExp(rt::toUint32(numberMember(object, "exp")));
    level->setTotalExp(rt::toUint32(numberMember(object, "totalExp")));
    level->setGold(goldOf(numberMember(object, "gold")));
    return level;
}

std::shared_ptr<UserLevel> UserLevel::createFromByteArray(rt::ByteArray bytes) {
    // The copy may arrive with its position anywhere; the reads below depend on starting at the
    // level field.
    bytes.setPosition(0);
    auto level = std::make_shared<UserLevel>();
    level->setLevel(levelOf(bytes.readUnsignedInt()));
    level->setExp(bytes.readUnsignedInt());
    level->setTotalExp(bytes.readUnsignedInt());
    level->setGold(goldOf(bytes.readFloat()));
    return level;
}

AddExpResult UserLevel::addExp(uint32_t amount) {
    const LevelupTable& t = table();
    AddExpResult result(_level);
    _totalExp += amount;
    if (_level < t.maxLevel()) {
        _exp += amount;
        // One call can pass several levels. With needs 10 and 30 for levels 2 and 3, level 3 the
        // last, adding 45 at level 1 leaves 35 at level 2, then 5 at level 3.
        while (t.getNeedExp(_level) <= _exp) {
            _exp -= t.getNeedExp(_level);
            // Read before the level rises, because the current level is the index of the next
            // level's record. The entry is null when that record has no single bonus.
            result.bonuses.push_back(t.getBonus(_level));
            ++_level;
            result.currentLevel = _level;
            ++result.upLevel;
            if (_level == t.maxLevel()) {
                // Surplus at the last level is dropped (the 5 above), though the total still
                // counts it.
                _exp = 0;
                result.isMaxLevel = true;
                break;
            }
        }
    } else {
        result.isMaxLevel = true;
    }
    // Sent after the loop, so listeners get final values: experience on every call, the level at
    // most once however many were gained.
    _sigChangeExp.dispatch(_exp);
    if (result.upLevel > 0) _sigChangeLevel.dispatch(_level);
    return result;
}

// With 4 of 10 gained, this gives 6.
uint32_t UserLevel::nextExp() const { return table().getNeedExp(_level) - _exp; }

LevelupBonusPtr UserLevel::nextBonus() const { return table().getBonus(_level); }

std::vector<LevelupBonusPtr> UserLevel::getAquairedBonus(
    const std::function<bool(const LevelupBonus&)>& isOfType) const {
    const LevelupTable& t = table();
    std::vector<LevelupBonusPtr> found;
    // A stored level past the table holds every record's bonuses, no more.
    const size_t held = std::min<size_t>(_level, t.records().size());
    // Level 3 covers records 0 to 2, which describe levels 1 to 3.
    for (size_t i = 0; i < held; ++i) {
        const auto& record = t.records()[i];
        // Tested first because a multi-bonus record's single bonus is null.
        if (auto multi = std::dynamic_pointer_cast<MultiBonusLevelRecord>(record)) {
            for (const auto& b : multi->bonuses) {
                if (b && isOfType(*b)) found.push_back(b);
            }
        } else if (record->bonus && isOfType(*record->bonus)) {
            found.push_back(record->bonus);
        }
    }
    return found;
}

rt::Value UserLevel::toObject() const {
    rt::Value object = rt::Value::object();
    auto& o = object.asObject();
    // These names must match the ones createFromObject reads.
    o.set("level", rt::Value::fromInt64(_level));
    o.set("exp", rt::Value::fromInt64(_exp));
    o.set("totalExp", rt::Value::fromInt64(_totalExp));
    o.set("gold", _gold);
    return object;
}

rt::ByteArray UserLevel::toByteArray() const {
    rt::ByteArray bytes;
    // Order and widths must match createFromByteArray; the rewind below lets a reader start at the
    // level.
    bytes.writeUnsignedInt(_level);
    bytes.writeUnsignedInt(_exp);
    bytes.writeUnsignedInt(_totalExp);
    bytes.writeFloat(_gold);
    bytes.setPosition(0);
    return bytes;
}

void UserLevel::setGold(double gold) {
    const double old = _gold;
    // Stored before the dispatch, so a listener that calls gold() sees the new value.
    _gold = gold;
    if (old != gold) _sigChangeGold.dispatch(gold);
}

}  // namespace tovaro
