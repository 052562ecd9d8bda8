/*
 * Checks where a user level comes from and where it is saved. Loading prefers the save file, falls
 * back to the older binary record in the encrypted store, and otherwise gives a fresh level 1
 * record. LevelService keeps static state, so the fixture resets it on both sides of each test.
 */
#include "tovaro/level/LevelService.h"

#include <gtest/gtest.h>

#include "runtime/storage/EncryptedLocalStore.h"
#include "tovaro/util/ObjectPersistencer.h"
#include "tovaro/util/SaveFileFixture.h"

namespace tovaro::test {
namespace {

class LevelServiceTest : public SaveFileFixture {
protected:
    void SetUp() override {
        SaveFileFixture::SetUp();
        LevelService::resetForTest();
    }
    void TearDown() override {
        LevelService::resetForTest();
        SaveFileFixture::TearDown();
    }
    static void storeOlderRecord(uint32_t level, float gold) {
        UserLevel older;
        older.setLevel(level);
        older.setGold(gold);
        rt::EncryptedLocalStore::current().setItem("UserLevel_Pd", older.toByteArray());
    }
};

TEST_F(LevelServiceTest, NothingStoredGivesAFreshRecordAndWritesNothing) {
    auto level = LevelService::loadUserLevel();
    EXPECT_EQ(level->level(), 1u);
    EXPECT_EQ(level->exp(), 0u);
    EXPECT_EQ(level->totalExp(), 0u);
    EXPECT_EQ(level->gold(), 0);
    EXPECT_FALSE(rt::File::exists(documents("UserLevel_Pd")));
    // Loading also fills the cache: the cached call returns the very same object, not an equal
    // copy.
    EXPECT_EQ(LevelService::loadCachedUserLevel(), level);
}

TEST_F(LevelServiceTest, TheOlderRecordIsReadWhenThereIsNoSaveFile) {
    storeOlderRecord(1, 1234.5f);
    EXPECT_EQ(LevelService::loadUserLevel()->gold(), 1234.5);

    // Four bytes hold just the first of the record's four 32-bit fields, so gold falls back to 0
    // instead of being read past the end.
    rt::EncryptedLocalStore::current().setItem("UserLevel_Pd", rt::ByteArray({0, 0, 0, 5}));
    EXPECT_EQ(LevelService::loadUserLevel()->gold(), 0) << "a record shorter than 16 bytes is ignored";
}

TEST_F(LevelServiceTest, TheSaveFileWinsAndRoundTrips) {
    // Level and gold both differ from what is saved below, so a wrong choice of source would show
    // in either value.
    storeOlderRecord(9, 99);
    auto level = std::make_shared<UserLevel>();
    // 5e15 is below 2^53, so a double holds it exactly, while the older record's 32-bit float
    // could not.
    level->setGold(5e15);
    level->setExp(3);
    LevelService::saveUserLevel(level);
    EXPECT_EQ(LevelService::loadCachedUserLevel(), level);
    auto loaded = LevelService::loadUserLevel();
    // loadUserLevel builds a new object from the file even though the saved one is cached.
    EXPECT_NE(loaded, level);
    EXPECT_EQ(loaded->gold(), 5e15);
    EXPECT_EQ(loaded->exp(), 3u);
    EXPECT_EQ(loaded->level(), 1u);
    const rt::Value stored = ObjectPersistencer::read("UserLevel_Pd");
    EXPECT_EQ(stored.get("level").asNumber(), 1);
    EXPECT_EQ(stored.get("gold").asNumber(), 5e15);

    LevelService::deleteUserLevel();
    EXPECT_FALSE(rt::File::exists(documents("UserLevel_Pd")));
}

TEST_F(LevelServiceTest, TheFileNameFollowsTheDevelopmentSwitch) {
    Platform::setIsDevelopment(true);
    LevelService::saveUserLevel(std::make_shared<UserLevel>());
    EXPECT_TRUE(rt::File::exists(documents("UserLevel_Dev")));
    EXPECT_FALSE(rt::File::exists(documents("UserLevel_Pd")));
}

}  // namespace
}  // namespace tovaro::test
