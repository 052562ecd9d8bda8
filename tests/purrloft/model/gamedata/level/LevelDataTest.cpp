/*
 * Checks the player level table: the experience each level needs and the bonuses it brings.
 * Indexes start at 0, so index 1 is level 2 and index 9 is level 10. Bonuses come as base
 * pointers, and the tests cast them to the expected kind before reading its fields and its display
 * text.
 */
#include "purrloft/model/gamedata/level/LevelData.h"

#include <gtest/gtest.h>

#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/gamedata/level/BoxBonus.h"
#include "purrloft/model/gamedata/level/FloorBonus.h"
#include "purrloft/model/gamedata/level/RoomUnlockBonus.h"
#include "purrloft/model/gamedata/level/SalaryBonus.h"

namespace purrloft {
namespace {

TEST(LevelDataTest, TenLevelsWithTheirNeedsAndBonuses) {
    const auto& table = LevelData::TABLE();
    // Repeated calls must hand out the same table, not an equal new one.
    EXPECT_EQ(table, LevelData::TABLE());
    EXPECT_EQ(table->maxLevel(), 10u);
    const uint32_t needs[] = {0, 8, 14, 23, 35, 51, 77, 95, 110, 130};
    for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(table->records()[i]->needExp, needs[i]);
    // The argument is an index as in records(), so 1 gives the 8 that level 2 needs.
    EXPECT_EQ(table->getNeedExp(1), 8u);
    EXPECT_EQ(table->getNeedExp(9), 130u);

    // The starting level's list holds one empty entry.
    const auto start = table->getBonuses(0);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_FALSE(start[0]);

    const auto second = table->getBonuses(1);
    ASSERT_EQ(second.size(), 2u);
    auto unlock = std::dynamic_pointer_cast<const RoomUnlockBonus>(second[0]);
    // A bonus of another kind casts to null, so this also fixes the order of bonuses within a
    // level.
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->info->id, 2);
    EXPECT_EQ(unlock->displayText(), "ボーダーの部屋が購入可能になる");
    EXPECT_EQ(unlock->numberParam(), 2);
    auto salary = std::dynamic_pointer_cast<const SalaryBonus>(second[1]);
    ASSERT_TRUE(salary);
    EXPECT_EQ(salary->workName(), "雑誌あつめ");
    EXPECT_EQ(salary->displayText(), "バイト代が7になる");
    EXPECT_EQ(salary->numberParam(), 7);

    // Level 10's box is smaller than level 9's.
    auto box9 = std::dynamic_pointer_cast<const BoxBonus>(table->getBonuses(8)[1]);
    auto box10 = std::dynamic_pointer_cast<const BoxBonus>(table->getBonuses(9)[0]);
    ASSERT_TRUE(box9 && box10);
    EXPECT_EQ(box9->maxGold, 100000);
    EXPECT_EQ(box10->maxGold, 20000);
    EXPECT_EQ(box10->width, 120);
    EXPECT_EQ(box10->displayText(), "20000まで集金可能になる");
    EXPECT_EQ(table->getBonuses(4).size(), 3u);
}

TEST(LevelDataTest, FloorBonusText) {
    FloorBonus bonus(12);
    EXPECT_EQ(bonus.displayText(), "12階ができる");
    EXPECT_EQ(bonus.numberParam(), 12);
}

}  // namespace
}  // namespace purrloft
