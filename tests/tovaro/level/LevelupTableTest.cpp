/*
 * Checks the lookups of the level table, at its end and with records that carry several bonuses. A
 * lookup takes the current level n and reads the record at index n, which describes the step to
 * level n + 1.
 */
#include "tovaro/level/LevelupTable.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/base/Error.h"
#include "tovaro/level/MaxLevelBonus.h"
#include "tovaro/level/MultiBonusLevelRecord.h"

namespace tovaro {
namespace {

TEST(LevelupTableTest, LookupsPastTheTableGiveTheMaximumLevelAnswers) {
    LevelupTable table({std::make_shared<LevelupRecord>(0, nullptr), std::make_shared<LevelupRecord>(8, nullptr)});
    EXPECT_EQ(table.maxLevel(), 2u);
    // Index 1 holds 8, the cost of going from level 1 to 2. Level 2 has no record after it, so the
    // largest signed 32-bit value is returned.
    EXPECT_EQ(table.getNeedExp(1), 8u);
    EXPECT_EQ(table.getNeedExp(2), 2147483647u);
    EXPECT_EQ(table.getNeedExp(99), 2147483647u);
    auto bonus = table.getBonus(2);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->displayText(), "これ以上レベルは上がりません");
    EXPECT_EQ(bonus->numberParam(), 0);
    auto bonuses = table.getBonuses(5);
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<const MaxLevelBonus>(bonuses[0]));
}

TEST(LevelupTableTest, SeveralBonusesOnlyFromMultiBonusRecords) {
    auto a = std::make_shared<MaxLevelBonus>();
    LevelupTable table({std::make_shared<MultiBonusLevelRecord>(0, std::vector<LevelupBonusPtr>{a, a}),
                        std::make_shared<LevelupRecord>(3, a)});
    EXPECT_EQ(table.getBonuses(0).size(), 2u);
    // The single-bonus lookup gives null for a record with several bonuses, whereas the reverse
    // mismatch below throws.
    EXPECT_EQ(table.getBonus(0), nullptr);
    try {
        table.getBonuses(1);
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.message(), "getBonusesはMultiBonusLevelRecordにのみ対応しています");
    }
}

}  // namespace
}  // namespace tovaro
