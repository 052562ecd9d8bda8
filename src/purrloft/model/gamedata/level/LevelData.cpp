/*
 * Assembles the level-up table from short helpers, one for each kind of bonus and one for a
 * record. Every record pairs a required amount with a list of bonuses, which may mix room, box and
 * salary entries. Building it reads the room table, because a room bonus points at its row there.
 */
#include "purrloft/model/gamedata/level/LevelData.h"

#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "purrloft/model/gamedata/level/BoxBonus.h"
#include "purrloft/model/gamedata/level/RoomUnlockBonus.h"
#include "purrloft/model/gamedata/level/SalaryBonus.h"
#include "tovaro/level/MultiBonusLevelRecord.h"

namespace purrloft {

namespace {

// The bonus keeps a pointer to the row, which works because the room table lives until the program
// ends. An id outside that table throws while the level table is being built.
tovaro::LevelupBonusPtr room(int32_t id) { return std::make_shared<RoomUnlockBonus>(RoomInfoHolder::getData(id)); }

tovaro::LevelupBonusPtr box(int32_t maxGold, int32_t width) { return std::make_shared<BoxBonus>(maxGold, width); }

tovaro::LevelupBonusPtr salary(const char* title, int32_t amount) { return std::make_shared<SalaryBonus>(title, amount); }

tovaro::LevelupRecordPtr level(uint32_t need, std::vector<tovaro::LevelupBonusPtr> bonuses) {
    return std::make_shared<tovaro::MultiBonusLevelRecord>(need, std::move(bonuses));
}

std::shared_ptr<tovaro::LevelupTable> build() {
    // Records run in order of rising need, from 0 to 130. Room kinds 2 to 6 are unlocked in turn
    // by the second, third, fifth, seventh and ninth records; kind 1 has no entry.
    return std::make_shared<tovaro::LevelupTable>(std::vector<tovaro::LevelupRecordPtr>{
        // The starting level grants nothing: its list holds one empty entry.
        level(0, {nullptr}),
        level(8, {room(2), salary("雑誌あつめ", 7)}),
        level(14, {room(3), box(3500, 82)}),
        level(23, {box(5000, 85), salary("雑誌売り", 10)}),
        level(35, {room(4), box(8000, 87), salary("Small Issue販売員", 14)}),
        level(51, {box(13000, 90), salary("雑誌売り", 20)}),
        level(77, {room(5), box(25000, 95)}),
        level(95, {box(48000, 100), salary("雑誌売り", 28)}),
        level(110, {room(6), box(100000, 108)}),
        level(130, {box(20000, 120), salary("雑誌売り", 40)}),
    });
}

}  // namespace

const std::shared_ptr<tovaro::LevelupTable>& LevelData::TABLE() {
    static const std::shared_ptr<tovaro::LevelupTable> table = build();
    return table;
}

}  // namespace purrloft
