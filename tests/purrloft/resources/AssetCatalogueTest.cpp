/*
 * Checks that the image names built from the catalogue's room and resident lists are found in the
 * loaded atlases. The list macros are expanded into two tables before the tests run, and the
 * fixture loads the atlases those tables point into. The tests then look up the names, expecting
 * later kinds to be absent from the first game's atlases, and pin several list and atlas sizes, so
 * adding a kind means updating those numbers.
 */
#include "purrloft/resources/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "purrloft/resources/TextureUtil_buy_room.h"
#include "purrloft/resources/TextureUtil_chara_icon.h"
#include "purrloft/resources/TextureUtil_chara_icon_extra.h"
#include "purrloft/resources/TextureUtil_room.h"
#include "purrloft/resources/TextureUtil_room_extra.h"
#include "support/HeadlessApp.h"
#include "velvane/display/texture/TextureManager.h"

namespace purrloft {
namespace {

// The names the room and resident tables ask the generated sheets for, in both games: a kind's
// purchase icon, its room picture (first-game atlas for the first game's kinds, second-game
// atlas for all), a resident's icon by englishName.
class AssetCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextureUtil_buy_room::load();
        TextureUtil_room::load();
        TextureUtil_room_extra::load();
        TextureUtil_chara_icon::load();
        TextureUtil_chara_icon_extra::load();
    }
    void TearDown() override { velvane::TextureManager::resetForTest(); }
    rt::test::HeadlessApp h;
};

struct RoomKind {
    int id;
    std::string icon, picture;
};
// Pastes an icon and a picture name into the accessor constants, so a misspelt name does not
// compile: icon 03log becomes name_03log0000.
#define PURRLOFT_ROOM_ROW(id, icon, picture) \
    RoomKind{id, TextureUtil_buy_room::name_##icon##0000, TextureUtil_room_extra::name_##picture##0000},
const std::vector<RoomKind> ROOM_KINDS{PURRLOFT_ROOM_KINDS(PURRLOFT_ROOM_ROW)};

struct ResidentKind {
    int id;
    std::string icon;
};
#define PURRLOFT_RESIDENT_ROW(id, english, action, walks, appear, talk) \
    ResidentKind{id, TextureUtil_chara_icon_extra::name_##english##0000},
const std::vector<ResidentKind> RESIDENT_KINDS{PURRLOFT_RESIDENT_KINDS(PURRLOFT_RESIDENT_ROW)};

TEST_F(AssetCatalogueTest, EveryRoomKindHasItsIconAndItsPictureInTheAtlasesOfBothGames) {
    ASSERT_EQ(ROOM_KINDS.size(), 27u);
    for (const auto& kind : ROOM_KINDS) {
        SCOPED_TRACE(kind.id);
        EXPECT_NE(TextureUtil_buy_room::getTexture(kind.icon), nullptr);
        EXPECT_NE(TextureUtil_room_extra::getTexture(kind.picture), nullptr);
        // Ids below this bound belong to both games. From the bound up a missing picture is the
        // expected answer, so getTexture must return null for an unknown name rather than throw.
        if (kind.id < PURRLOFT_FIRST_GAME_ROOM_KINDS) {
            EXPECT_NE(TextureUtil_room::getTexture(kind.picture), nullptr);
        } else {
            EXPECT_EQ(TextureUtil_room::getTexture(kind.picture), nullptr) << "second game only";
        }
    }
}

TEST_F(AssetCatalogueTest, RoomIconsAndPicturesAreNumberedApartWhereTheAtlasesSaySo) {
    // The number in an image name is not the room's id: id 3 shows icon 03log but picture 05wood,
    // and id 16 uses 17sky for both. These rows fix such pairs along with a few plainer ones.
    const struct {
        int id;
        const char* icon;
        const char* picture;
    } rows[] = {{3, "03log0000", "05wood0000"},           {4, "04washitsu0000", "03washitsu0000"},
                {5, "05concre0000", "07concrete0000"},    {6, "06omedeta0000", "08medetai0000"},
                {7, "07heart0000", "04heart0000"},        {8, "08iron0000", "06iron0000"},
                {14, "14onsen0000", "14onsenn0000"},      {16, "17sky0000", "17sky0000"},
                {17, "16moon0000", "16moon0000"},         {26, "26ryugujo0000", "26ryugujo0000"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        // The id serves as the index here, so the catalogue must list its kinds in id order,
        // starting at 0 with no gaps.
        EXPECT_EQ(ROOM_KINDS[r.id].icon, r.icon);
        EXPECT_EQ(ROOM_KINDS[r.id].picture, r.picture);
    }
}

TEST_F(AssetCatalogueTest, EveryResidentKindHasItsIconInItsGamesAtlases) {
    ASSERT_EQ(RESIDENT_KINDS.size(), 31u);
    for (const auto& kind : RESIDENT_KINDS) {
        SCOPED_TRACE(kind.icon);
        EXPECT_NE(TextureUtil_chara_icon_extra::getTexture(kind.icon), nullptr);
        if (kind.id < PURRLOFT_FIRST_GAME_RESIDENT_KINDS) {
            EXPECT_NE(TextureUtil_chara_icon::getTexture(kind.icon), nullptr);
        } else {
            EXPECT_EQ(TextureUtil_chara_icon::getTexture(kind.icon), nullptr) << "second game only";
        }
    }
    EXPECT_EQ(RESIDENT_KINDS[8].icon, "mohi0000");
    EXPECT_EQ(RESIDENT_KINDS[0].icon, "mokopi0000");
    // With the 31 resident icons these two make up the 33 names the larger atlas is expected to
    // hold.
    for (auto* blank : {"00blank0000", "border0000"}) {
        EXPECT_NE(TextureUtil_chara_icon::getTexture(blank), nullptr);
        EXPECT_NE(TextureUtil_chara_icon_extra::getTexture(blank), nullptr);
    }
}

TEST_F(AssetCatalogueTest, TheSecondGamesAtlasesHoldEveryNameOfTheFirstGamesOnes) {
    const auto firstRooms = velvane::TextureManager::instance().getFullTextureAtlas("room")->getNames();
    const auto extraRooms = velvane::TextureManager::instance().getFullTextureAtlas("room_extra")->getNames();
    // A picture from the first game keeps its name in the larger atlas, so the same name can be
    // looked up in either one.
    for (const auto& name : firstRooms) EXPECT_NE(std::find(extraRooms.begin(), extraRooms.end(), name), extraRooms.end()) << name;
    EXPECT_EQ(extraRooms.size(), 28u);
    const auto icons = velvane::TextureManager::instance().getFullTextureAtlas("chara_icon")->getNames();
    const auto extraIcons = velvane::TextureManager::instance().getFullTextureAtlas("chara_icon_extra")->getNames();
    EXPECT_EQ(icons.size(), 20u);
    EXPECT_EQ(extraIcons.size(), 33u);
    for (const auto& name : icons) EXPECT_NE(std::find(extraIcons.begin(), extraIcons.end(), name), extraIcons.end()) << name;
}

}  // namespace
}  // namespace purrloft
