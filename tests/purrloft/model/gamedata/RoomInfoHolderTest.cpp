/*
 * Checks the room table, the rent and bonus badge worked out from it, and the rooms offered in
 * each game. Rent and badge depend on the installed player's apartment: the more floors share a
 * room kind, the higher the multiplier, and the second game adds further steps and doubles the
 * rent. Tests therefore install a player first and then ask the room row. When a test edits a
 * floor afterwards, it refreshes the apartment's counts before asking again.
 */
#include "purrloft/model/gamedata/RoomInfoHolder.h"

#include <gtest/gtest.h>

#include "purrloft/model/ModelTestData.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/resources/GameVariant.h"
#include "purrloft/resources/TextureUtil_common.h"
#include "purrloft/resources/TextureUtil_common_extra.h"
#include "runtime/base/Error.h"
#include "support/HeadlessApp.h"
#include "velvane/display/texture/TextureManager.h"

namespace purrloft {
namespace {

using testdata::installPlayer;
using testdata::sameRooms;

class RoomInfoHolderTest : public ::testing::Test {
protected:
    void TearDown() override { GameService::resetForTest(); }
};

TEST_F(RoomInfoHolderTest, RowsAreTheirIdsWithTheirImagesAndPrices) {
    const auto& rows = RoomInfoHolder::data();
    ASSERT_EQ(rows.size(), 27u);
    // getData takes an id and the rows are kept in id order, so a row out of place would give a
    // floor the wrong room.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, static_cast<int32_t>(i));
    const struct {
        int32_t id;
        const char* name;
        const char* texture;
        // Checked apart from the texture because the two names can differ, as for rooms 3, 4 and
        // 14 below.
        const char* icon;
        double price;
    } cases[] = {
        {0, "未工事なフロア", "00blank0000", "00blank0000", 0},
        {3, "ログハウス", "05wood0000", "03log0000", 720},
        {4, "和室", "03washitsu0000", "04washitsu0000", 2800},
        {14, "雪国の温泉", "14onsenn0000", "14onsen0000", 4500000000},
        {16, "雲の上ルーム", "17sky0000", "17sky0000", 120000000000},
        {18, "夢の雲ルーム", "18dream_sky0000", "18dream_sky0000", 12000000000000},
        {26, "竜宮城", "26ryugujo0000", "26ryugujo0000", 2.4e22},
    };
    for (const auto& c : cases) {
        const RoomInfo& room = RoomInfoHolder::getData(c.id);
        EXPECT_EQ(room.roomName, c.name);
        EXPECT_EQ(room.textureName, c.texture);
        EXPECT_EQ(room.iconTextureName, c.icon);
        EXPECT_EQ(room.price, c.price);
        EXPECT_EQ(room.position, RoomInfo::DRP());
    }
    // Room 0 is the unbuilt floor and has no candidate list at all, which is why the field is
    // optional.
    EXPECT_FALSE(RoomInfoHolder::getData(0).residentCandidates.has_value());
    const auto& only = *RoomInfoHolder::getData(17).residentCandidates;
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0].residentId, 15);
    EXPECT_EQ(only[0].weight, 130);
    EXPECT_TRUE(only[0].condition->isTrue());
    EXPECT_THROW(RoomInfoHolder::getData(27), rt::RangeError);
    EXPECT_THROW(RoomInfoHolder::getData(-1), rt::RangeError);
}

TEST_F(RoomInfoHolderTest, SameKindMultiplierAndSecondGameDoubling) {
    // The steps shown are 3 floors for 1.5, 6 for 2, 10 for 2.5 and 15 for 3. The second game goes
    // on to 4 at 21 floors and 7 at 45, then doubles: room 5 has a base rent of 1, so 21 floors
    // give 1 x 4 x 2 = 8.
    const struct {
        int floors;
        int32_t roomId;
        bool secondGame;
        double rent;
    } cases[] = {
        {2, 5, false, 1},             // below the first step: the base rent
        {3, 5, false, 1.5},
        {6, 5, false, 2},
        {10, 5, false, 2.5},
        {15, 5, false, 3},
        {21, 5, false, 3},            // no steps above 15 in the first game
        {21, 5, true, 4 * 2},
        {45, 5, true, 7 * 2},
        {3, 1, true, 0.3},            // 0.1 * 1.5 * 2 lands exactly on 0.3
        {30, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.floors << " of room " << c.roomId << (c.secondGame ? " second" : ""));
        installPlayer(sameRooms(c.floors, c.roomId, -1), c.secondGame);
        // The comparison of doubles is exact, so a rounding remainder in the rent would fail here.
        EXPECT_EQ(RoomInfoHolder::getData(c.roomId).getRent(), c.rent);
    }
}

TEST_F(RoomInfoHolderTest, UnoccupiedFloorsCountTowardsTheBonus) {
    // Two floors hold room 2, one of them without a resident. Two is below the first step, so the
    // rent stays at the base of 0.2.
    auto& data = installPlayer({{2, 0}, {2, -1}, {1, 0}});
    EXPECT_EQ(RoomInfoHolder::getData(2).getRent(), 0.2);
    data.apartment->floors[2]->roomId = 2;
    // The room id was written straight into the floor, so the counts must be refreshed before the
    // rent can follow. Room 2 now fills three floors: 0.2 x 1.5 = 0.3.
    data.apartment->refreshCount();
    EXPECT_EQ(RoomInfoHolder::getData(2).getRent(), 0.3);
    // The count falls back with the floors.
    data.apartment->floors[0]->roomId = 0;
    data.apartment->refreshCount();
    EXPECT_EQ(RoomInfoHolder::getData(2).getRent(), 0.2);
}

TEST_F(RoomInfoHolderTest, AvailableRoomsByGame) {
    installPlayer({});
    auto first = RoomInfoHolder::availableDatas();
    ASSERT_EQ(first.size(), 18u);
    // The list starts at id 1 because the unbuilt floor is a row in the table but not something to
    // buy. The second game thus has 26 rooms out of 27 rows.
    EXPECT_EQ(first.front()->id, 1);
    EXPECT_EQ(first.back()->roomName, "夢の雲ルーム");
    // A fresh vector every time.
    first.clear();
    EXPECT_EQ(RoomInfoHolder::availableDatas().size(), 18u);
    installPlayer({}, true);
    auto second = RoomInfoHolder::availableDatas();
    ASSERT_EQ(second.size(), 26u);
    EXPECT_EQ(second.back()->id, 26);
}

TEST_F(RoomInfoHolderTest, BonusBadgeOfTheCurrentCountFromTheGamesCommonAtlas) {
    rt::test::HeadlessApp h;
    TextureUtil_common::load();
    TextureUtil_common_extra::load();
    const struct {
        int floors;
        bool secondGame;
        // The badge shows the step multiplier without the second game's doubling. At 21 floors the
        // first game stays at 3 and the second shows 4, although the rent there is 8 times the
        // base.
        const char* badge;  // null: none
    } cases[] = {
        {2, false, nullptr},
        {3, false, "bonus1_50000"},
        {6, false, "bonus20000"},
        {10, false, "bonus2_50000"},
        {21, false, "bonus30000"},
        {21, true, "bonus40000"},
        {28, true, "bonus50000"},
        {36, true, "bonus60000"},
        {45, true, "bonus70000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.floors << (c.secondGame ? " second" : " first"));
        installPlayer(sameRooms(c.floors, 7, -1), c.secondGame);
        auto badge = RoomInfoHolder::getData(7).getBonusTexture();
        if (!c.badge) {
            EXPECT_FALSE(badge);
            continue;
        }
        // Each game takes its badges from its own atlas, so the expected texture is looked up by
        // game and must be the same object.
        auto expected = c.secondGame ? TextureUtil_common_extra::getTexture(c.badge) : TextureUtil_common::getTexture(c.badge);
        EXPECT_EQ(badge, expected);
    }
    // The loaded atlases and the game variant outlive this test too, and the fixture's TearDown
    // resets just GameService. This runs while the headless app still exists.
    GameService::resetForTest();
    GameVariant::resetForTest();
    velvane::TextureManager::resetForTest();
}

}  // namespace
}  // namespace purrloft
