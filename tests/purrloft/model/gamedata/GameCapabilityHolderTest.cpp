/*
 * Checks the table of purchasable capability levels that the holder builds. Each test makes its
 * own holder, so no state passes between them. The first test fixes the order and size of the
 * tracks. The second looks tracks up by name and checks sample levels for price, title,
 * explanation text and the property the level grants. Level numbers start at 1 while the vectors
 * start at 0, so level n is read at index n - 1 throughout.
 */
#include "purrloft/model/gamedata/GameCapabilityHolder.h"

#include <gtest/gtest.h>

#include "runtime/base/Number.h"
#include "tovaro/capability/Capability.h"
#include "tovaro/capability/CapabilityLevel.h"

namespace purrloft {
namespace {

TEST(GameCapabilityHolderTest, ThreeTracksInOrderWithFreeFirstLevels) {
    GameCapabilityHolder holder;
    const auto& caps = holder.capabilities();
    // Comparing addresses shows that the holder returns one kept list rather than building a new
    // one for each call.
    EXPECT_EQ(&caps, &holder.capabilities());
    ASSERT_EQ(caps.size(), 3u);
    const struct {
        const char* name;
        const char* displayName;
        int32_t levels;
    } tracks[] = {{"box", "家賃集金箱", 10}, {"work", "バイト", 96}, {"floor", "最大フロア", 78}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(caps[i]->name(), tracks[i].name);
        EXPECT_EQ(caps[i]->displayName(), tracks[i].displayName);
        EXPECT_EQ(caps[i]->maxLevel(), tracks[i].levels);
        EXPECT_EQ(caps[i]->levels().front()->gold(), 0);
        for (int32_t n = 1; n <= caps[i]->maxLevel(); ++n) EXPECT_EQ(caps[i]->levels()[n - 1]->level(), n);
    }
}

TEST(GameCapabilityHolderTest, LevelsOfTheThreeTracks) {
    GameCapabilityHolder holder;
    const auto& box = holder.getCapability("box").levels();
    EXPECT_EQ(box[9]->getProperty("max_gold").valueAsInt(), 1000000);
    EXPECT_EQ(box[9]->getProperty("box_width").valueAsInt(), 160);
    EXPECT_EQ(box[9]->gold(), 650000);
    EXPECT_EQ(box[9]->name(), "レベル10");
    EXPECT_EQ(box[9]->explain(), "1000000Gまで集金可能に");
    for (const auto& level : box) {
        EXPECT_EQ(level->getProperty("coin_scale").valueAsNumber(), 1);
        EXPECT_EQ(level->getProperty("coin_scale").valueAsInt(), 1);
    }

    const struct {
        int32_t level;
        const char* name;
        double price;
        // These are doubles because the top levels exceed 32-bit integers. The explanation must
        // still spell out every digit, without an exponent: 3300000000000001 is below 2^53 and so
        // is held exactly.
        double salary;
        const char* explain;
    } jobs[] = {
        {1, "空き缶ひろい", 0, 2, "バイト代が2Gに"},
        {4, "Small Issue販売員", 100, 5, "バイト代が5Gに"},
        {70, "空き缶ひろいの神", 1000000000000, 500000000, "バイト代が500000000Gに"},
        {89, "映画監督の神", 3700000000000000000, 3300000000000001, "バイト代が3300000000000001Gに"},
        {96, "真の神", 2.6e22, 49000000000000000000.0, "バイト代が49000000000000000000Gに"},
    };
    const auto& work = holder.getCapability("work").levels();
    for (const auto& j : jobs) {
        const auto& level = *work[static_cast<size_t>(j.level - 1)];
        EXPECT_EQ(level.name(), j.name);
        EXPECT_EQ(level.gold(), j.price);
        EXPECT_EQ(level.getProperty("salary").valueAsNumber(), j.salary);
        EXPECT_EQ(level.explain(), j.explain);
    }
    // Salaries rise with every level.
    for (size_t i = 1; i < work.size(); ++i) {
        EXPECT_GT(work[i]->getProperty("salary").valueAsNumber(), work[i - 1]->getProperty("salary").valueAsNumber());
    }

    const auto& floor = holder.getCapability("floor").levels();
    for (const auto& level : floor) {
        // Level 1 allows 3 floors and level 78, at index 77, allows 80, which is the number its
        // explanation shows below.
        EXPECT_EQ(level->getProperty("max_floor").valueAsInt(), level->level() + 2);
        EXPECT_EQ(level->name(), "レベル" + rt::numberToString(level->level()));
    }
    EXPECT_EQ(floor[1]->gold(), 60);
    EXPECT_EQ(floor[77]->gold(), 36000000000000);
    EXPECT_EQ(floor[77]->explain(), "80階まで増築可能");
}

}  // namespace
}  // namespace purrloft
