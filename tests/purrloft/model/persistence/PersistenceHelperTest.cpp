/*
 * Checks saving and loading of the player's record and the rent box through real files. A typical
 * test loads a game, changes it, saves it or writes an edited record, then relaunches and compares
 * what was loaded. The record must be loaded before the box, because its limit caps the gold in
 * the box. Besides plain round trips, the tests cover numbers stored in another type, values out
 * of range, damaged records and lost files. Loading repairs single bad values, falls back to
 * backups, and starts a new game when nothing can be read.
 */
#include "purrloft/model/persistence/PersistenceHelper.h"

#include "purrloft/model/RulesFixture.h"
#include "runtime/data/Amf3.h"
#include "runtime/storage/File.h"
#include "tovaro/util/ObjectPersistencer.h"

namespace purrloft {
namespace {

class PersistenceHelperTest : public test::RulesFixture {
protected:
    // What a second launch does: fresh services, the files of the first.
    void relaunch() {
        // The services hold their state in memory, so each is reset to make sure that what is seen
        // afterwards came from the files. The level service also loses its level table and needs
        // it again before the load.
        GameService::resetForTest();
        tovaro::CapabilityService::resetForTest();
        tovaro::LevelService::resetForTest();
        tovaro::LevelService::setup(LevelData::TABLE());
        // Cleared so that the load cannot rely on class aliases registered by the earlier launch.
        rt::ClassAliasRegistry::resetForTesting();
        loadGame();
    }
    std::vector<std::string> dialogTitles() const {
        std::vector<std::string> titles;
        for (const auto& d : dialogs->shown()) titles.push_back(d.title);
        return titles;
    }
    // Writes past PersistenceHelper, so a test can store values and types that the game itself
    // would not save.
    static void writeFile(const std::string& path, const rt::Value& v) { rt::File::writeBytes(path, rt::Amf3::encode(v)); }
};

TEST_F(PersistenceHelperTest, AFirstLaunchMakesNewData) {
    std::vector<std::string> signals;
    // The handlers must be in place before loadGame, which fires both signals during the load. The
    // record is announced first, then the level.
    g().sigInitializeUserData().add([&] { signals.push_back("data"); });
    g().sigInitializeUserLevel().add([&] { signals.push_back("level"); });
    const double start = now();
    loadGame();
    EXPECT_EQ(signals, (std::vector<std::string>{"data", "level"}));
    ASSERT_EQ(apartment().maxFloor(), 3);
    for (int32_t n = 1; n <= 3; ++n) {
        EXPECT_EQ(apartment().getFloor(n)->floorNum, n);
        EXPECT_EQ(apartment().getFloor(n)->roomId, 0);
        EXPECT_EQ(apartment().getFloor(n)->residentId, -1);
    }
    ASSERT_EQ(data().flags.size(), 128u);
    // A new game starts with flags 0 and 50 set and the other 126 clear.
    for (size_t i = 0; i < 128; ++i) EXPECT_EQ(data().flags[i], i == 0 || i == 50) << i;
    EXPECT_EQ(data().findCount, std::vector<int32_t>(512, 0));
    EXPECT_EQ(data().buildCount, std::vector<int32_t>(64, 0));
    EXPECT_EQ(data().boxMaxGold, 5000);
    EXPECT_EQ(data().boxWidth, 80);
    EXPECT_EQ(data().boxLevel, 1);
    EXPECT_EQ(data().nextLotteryRate, 30);
    EXPECT_EQ(data().debt, 100000000000000);
    EXPECT_EQ(data().lastLotteryDate, start);
    EXPECT_EQ(data().startDate, start);
    // 86400000 ms is one day. The comparison can be exact because the load sees the same time that
    // was read before it.
    EXPECT_EQ(data().nextInterestDate, start + 86400000);
    EXPECT_TRUE(data().enableBgm);
    EXPECT_TRUE(data().enableSe);
    EXPECT_FALSE(data().enableInfoNotification);
    EXPECT_FALSE(data().playerName);
    EXPECT_FALSE(data().nextNotifyDate);
    EXPECT_EQ(data().apartLastVerticalScrollPosition, -1);
    EXPECT_EQ(data().buyRoomLastVerticalScrollPosition, -1);
    EXPECT_EQ(level().gold(), 0);
    EXPECT_EQ(box().currentGold(), 0);
    // The record and the level service's cache are one object.
    EXPECT_EQ(data().level, tovaro::LevelService::loadCachedUserLevel());
}

TEST_F(PersistenceHelperTest, ASaveReadsBackAsItWasWritten) {
    loadGame();
    // Pairs of room and resident: an occupied room, an unbuilt floor, the highest room and
    // resident ids, and a built room standing empty.
    setFloors({{3, 1}, {0, -1}, {26, 30}, {5, -1}});
    apartment().getFloor(1)->depatureDate = 4082024400000.0;
    // By the growth of 1.6 per level, starting from 5000, this limit belongs to level 6, not to
    // the 8 stored below. Reading it back unchanged shows that a limit within range is kept and
    // not worked out again from the level.
    data().boxMaxGold = 52428.8;
    data().boxWidth = 94;
    data().boxLevel = 8;
    data().debt = 99999999999999.5;
    data().lastLotteryDate = 1767225600123.0;
    data().playerName = "たろう";
    data().apartName = "もこもこ荘";
    data().flags[FlagId::COMPLETE_OPENING] = true;
    data().flags[127] = true;
    data().findCount[30] = 4;
    data().buildCount[63] = 2;
    data().nextNotifyDate = 1767225900000.0;
    data().apartLastVerticalScrollPosition = 1234.5;
    data().enableSe = false;
    data().workCount = 77;
    level().setGold(123456);
    box().setCurrentGold(52428.8);
    // Taken before saving, so the whole loaded record can be compared with it in one step.
    const rt::Value saved = data().toValue();
    PersistenceHelper::saveUserData();
    PersistenceHelper::saveRent();

    relaunch();
    EXPECT_EQ(data().toValue(), saved);
    EXPECT_EQ(apartment().getFloor(3)->residentId, 30);
    EXPECT_EQ(*apartment().getFloor(1)->depatureDate, 4082024400000.0);
    EXPECT_EQ(data().boxMaxGold, 52428.8);
    EXPECT_EQ(*data().apartName, "もこもこ荘");
    EXPECT_EQ(level().gold(), 123456);
    // The box comes back full. Had it been capped by a new game's limit of 5000 before the record
    // was loaded, the rest would be gone.
    EXPECT_EQ(box().currentGold(), 52428.8);
    // No dialog means that both files were read directly, without a backup or a fresh start.
    EXPECT_TRUE(dialogs->shown().empty());

    // The files carry the game's class aliases.
    const rt::Value file = rt::Amf3::decode(rt::File::readBytes(PersistenceHelper::userDataFile()));
    EXPECT_EQ(file.asObject().className(), "purrloft.model.persistence.UserData");
    const rt::Value floors = file.get("apartment").get("floors");
    EXPECT_EQ(file.get("apartment").asObject().className(), "purrloft.model.persistence.Apartment");
    EXPECT_EQ(floors.asVector().elementType(), "purrloft.model.persistence.Floor");
    EXPECT_EQ(file.get("flags").asVector().elementType(), "Boolean");
    // The element type matters as well as the numbers: the counters must be written as an integer
    // vector, not as a vector of doubles.
    EXPECT_EQ(file.get("findCount").asVector().kind(), rt::TypedVector::Kind::Int);
    EXPECT_EQ(rt::Amf3::decode(rt::File::readBytes(PersistenceHelper::rentFile())).asObject().className(),
              "purrloft.model.persistence.Rent");
}

TEST_F(PersistenceHelperTest, IntegersWhereDoublesWereWrittenLoadTheSame) {
    loadGame();
    setFloors({{2, 0}, {1, 0}});
    data().boxMaxGold = 8000;
    data().debt = 1000000;
    data().apartLastVerticalScrollPosition = 12;
    rt::Value stored = data().toValue();
    // A separate snapshot with the usual types, kept for comparison while the other one is edited.
    const rt::Value expected = data().toValue();
    auto& obj = stored.asObject();
    // AMF3 has distinct types for integers and doubles. These fields are doubles in the game and
    // are stored here as integers; boxWidth is turned the other way.
    obj.set("boxMaxGold", 8000);
    obj.set("debt", 1000000);
    obj.set("apartLastVerticalScrollPosition", 12);
    obj.set("buyRoomLastVerticalScrollPosition", -1);
    obj.set("boxWidth", 80.0);
    writeFile(PersistenceHelper::userDataFile(), stored);
    rt::Value rent = box().toValue();
    rent.asObject().set("currentGold", 700);
    writeFile(PersistenceHelper::rentFile(), rent);

    relaunch();
    EXPECT_EQ(data().toValue(), expected);
    // The loaded value must be a double again, not merely equal to 8000.
    EXPECT_TRUE(data().toValue().get("boxMaxGold").isDouble());
    EXPECT_EQ(box().currentGold(), 700);
}

TEST_F(PersistenceHelperTest, TheLoadedBoxIsClampedToTheLoadedLimit) {
    loadGame();
    // Puts the limit of 5000 on disk. The 9000 written to the rent file below is then above it,
    // and the load must cut it to 5000.
    PersistenceHelper::saveUserData();
    rt::Value rent = box().toValue();
    rent.asObject().set("currentGold", 9000.0);
    writeFile(PersistenceHelper::rentFile(), rent);
    relaunch();
    EXPECT_EQ(box().currentGold(), 5000);
    EXPECT_TRUE(box().isReachLimit());
}

// A stored limit the box cannot work with (nothing would enter a box of 0, and one above
// MAX_GOLD passes the cap) takes the limit that the stored box level grows to.
TEST_F(PersistenceHelperTest, AStoredBoxLimitOutsideItsRangeTakesTheLimitOfTheBoxLevel) {
    // Level 1 gives 5000 and each further level multiplies by 1.6, up to the game's maximum. A
    // level below 1 counts as 1, so -4 gives 5000, and level 100000 ends at the maximum. The
    // maximum itself is still a valid limit: stored with level 2 it stays, and does not become
    // 8000. 2e16 is too much for the first game but fine in the second.
    const struct {
        bool secondGame;
        double storedLimit;
        int32_t boxLevel;
        double loaded;
    } cases[] = {
        {false, 0, 1, 5000},
        {false, -20, 3, 12800},  // 5000 x 1.6 x 1.6
        {false, std::numeric_limits<double>::quiet_NaN(), 1, 5000},
        {false, 2e16, 2, 8000},
        {false, 1e300, -4, 5000},
        {false, GameService::MAX_GOLD_FIRST, 2, GameService::MAX_GOLD_FIRST},
        {false, 0, 100000, GameService::MAX_GOLD_FIRST},
        {true, 2e16, 2, 2e16},
        {true, 2e24, 100000, GameService::MAX_GOLD_SECOND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedLimit << " at level " << c.boxLevel);
        // A pass starts from whatever the pass before left on disk, so both the limit and the
        // level are written anew each time.
        relaunch();
        setSecondGame(c.secondGame);
        rt::Value stored = data().toValue();
        stored.asObject().set("boxMaxGold", c.storedLimit);
        stored.asObject().set("boxLevel", c.boxLevel);
        writeFile(PersistenceHelper::userDataFile(), stored);
        relaunch();
        EXPECT_EQ(data().boxMaxGold, c.loaded);
        // Shows that the repaired limit works in play: the full 100 enters the box, and collecting
        // it does not report a level-up.
        g().addRent(100);
        EXPECT_EQ(box().currentGold(), 100);
        EXPECT_FALSE(g().receiveRent().isLevelup);
    }
}

TEST_F(PersistenceHelperTest, StoredGoldIsCappedAtTheGamesMaximum) {
    const struct {
        bool secondGame;
        double stored;
        double loaded;
    } cases[] = {
        {false, 2e16, GameService::MAX_GOLD_FIRST},
        {false, GameService::MAX_GOLD_FIRST, GameService::MAX_GOLD_FIRST},
        {false, 1234, 1234},
        {true, 2e16, 2e16},
        {true, 5e24, GameService::MAX_GOLD_SECOND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        relaunch();
        // The cap depends on the game, so the game is chosen before saving and must itself survive
        // the relaunch. 2e16 is cut in the first game and kept in the second.
        setSecondGame(c.secondGame);
        level().setGold(c.stored);
        PersistenceHelper::saveUserData();
        relaunch();
        EXPECT_EQ(level().gold(), c.loaded);
        EXPECT_EQ(GameService::MAX_GOLD(), c.secondGame ? GameService::MAX_GOLD_SECOND : GameService::MAX_GOLD_FIRST);
    }
}

TEST_F(PersistenceHelperTest, ADamagedButReadableRecordIsMadeSafeToPlay) {
    loadGame();
    rt::Value stored = data().toValue();
    auto& obj = stored.asObject();
    // Builds a valid floor and then overwrites its ids, so that they can be out of range or of the
    // wrong type.
    auto floor = [](const rt::Value& room, const rt::Value& resident, int32_t num) {
        auto f = Floor(num).toValue();
        f.asObject().set("roomId", room);
        f.asObject().set("residentId", resident);
        return f;
    };
    obj.set("apartment", [&] {
        auto a = Apartment().toValue();
        // The first, fourth and fifth floors have an unusable room: an id past 26, a string and a
        // negative id. The second has an unknown resident in a good room, the third is good, and
        // the sixth has a resident on an unbuilt floor. The stored floor numbers are wrong or
        // repeated in most of them.
        a.asObject().set("floors", rt::TypedVector::ofObject(Floor::ALIAS, {floor(99, 3, 7), floor(4, 77, 7), floor(2, 1, 0),
                                                                             floor(rt::Value("x"), 1, 1), floor(-3, 0, 2),
                                                                             floor(0, 4, 6)}));
        return a;
    }());
    // Three flags where 128 are needed. The missing ones become false rather than a new game's
    // defaults, so flag 50 is clear after the load.
    obj.set("flags", rt::TypedVector::ofObject("Boolean", {true, true, false}));
    // 600 counters are cut to 512.
    obj.set("findCount", rt::TypedVector::ofInt(std::vector<int32_t>(600, 1)));
    // An untyped array instead of an integer vector. 2.0 becomes 2, the string becomes 0, and the
    // list is filled up to 64.
    obj.set("buildCount", rt::Value::array({1, 2.0, "three"}));
    obj.set("boxMaxGold", std::numeric_limits<double>::quiet_NaN());
    obj.set("debt", -1.0);
    obj.set("lastLotteryDate", rt::Value::null());
    obj.set("playerName", 12);
    writeFile(PersistenceHelper::userDataFile(), stored);

    // A missing lottery date is replaced by the time of loading, so that time is noted first.
    const double launch = now();
    relaunch();
    ASSERT_EQ(apartment().maxFloor(), 6);
    // An unbuilt floor has no resident.
    const std::pair<int32_t, int32_t> expected[] = {{0, -1}, {4, -1}, {2, 1}, {0, -1}, {0, -1}, {0, -1}};
    for (int32_t n = 1; n <= 6; ++n) {
        // Floors are numbered by their place in the list; the stored numbers are not used.
        EXPECT_EQ(apartment().getFloor(n)->floorNum, n);
        EXPECT_EQ(apartment().getFloor(n)->roomId, expected[n - 1].first) << n;
        // The resident goes when its id is unknown and also when the room had to be reset to 0.
        // Just floor 3 keeps one.
        EXPECT_EQ(apartment().getFloor(n)->residentId, expected[n - 1].second) << n;
    }
    EXPECT_EQ(data().flags.size(), 128u);
    EXPECT_TRUE(data().flags[1]);
    EXPECT_FALSE(data().flags[50]);
    EXPECT_EQ(data().findCount.size(), 512u);
    EXPECT_EQ(data().buildCount.size(), 64u);
    EXPECT_EQ(data().buildCount[1], 2);
    EXPECT_EQ(data().buildCount[2], 0);
    EXPECT_EQ(data().boxMaxGold, 5000);
    EXPECT_EQ(data().debt, 100000000000000);
    EXPECT_EQ(data().lastLotteryDate, launch);
    EXPECT_FALSE(data().playerName);
    // Looking up a room id outside the table throws, so this would fail if a bad id had survived
    // the load.
    EXPECT_NO_THROW(apartment().rentPerSec());
    // Floor 3 alone has both a room and a resident. It is the one floor with room 2, so it earns
    // the base rent of 0.2.
    EXPECT_EQ(apartment().rentPerSec(), 0.2);
}

TEST_F(PersistenceHelperTest, UnreadableRecordAndBackupsStartOverButKeepTheGold) {
    loadGame();
    // A new game has this flag clear, so it tells a restored record from a fresh one.
    data().flags[FlagId::COMPLETE_OPENING] = true;
    level().setGold(4321);
    box().setCurrentGold(3000);
    PersistenceHelper::saveUserData();
    PersistenceHelper::saveRent();
    for (const char* suffix : {"", ".bak1", ".bak2", ".bak3"}) {
        // These bytes do not decode as a record. The backups get them as well, which leaves the
        // load nothing to fall back on.
        rt::File::writeBytes(PersistenceHelper::userDataFile() + suffix, {0x0A, 0xFF, 0x01});
    }
    relaunch();
    EXPECT_EQ(dialogTitles(), (std::vector<std::string>{"データ読込失敗"}));
    EXPECT_FALSE(data().flags[FlagId::COMPLETE_OPENING]);
    EXPECT_EQ(apartment().maxFloor(), 3);
    // The gold is also kept outside the damaged files, so it outlives the record. The rent file is
    // intact, and its 3000 fits under the new game's limit of 5000.
    EXPECT_EQ(level().gold(), 4321);
    EXPECT_EQ(box().currentGold(), 3000);
}

// A missing file with a good backup is read from the backup, as a damaged one is; only without
// any backup is it a first launch.
TEST_F(PersistenceHelperTest, AMissingRecordIsReadFromItsBackup) {
    loadGame();
    data().flags[FlagId::COMPLETE_OPENING] = true;
    level().setGold(999);
    box().setCurrentGold(300);
    // Saved twice, so that the second save finds an earlier file to keep as the backup.
    for (int i = 0; i < 2; ++i) {
        PersistenceHelper::saveUserData();
        PersistenceHelper::saveRent();
    }
    ASSERT_TRUE(rt::File::exists(PersistenceHelper::userDataFile() + ".bak1"));
    rt::File::remove(PersistenceHelper::userDataFile());
    rt::File::remove(PersistenceHelper::rentFile());
    relaunch();
    // One message for each of the two files, as they are restored separately.
    EXPECT_EQ(dialogTitles(), (std::vector<std::string>{"バックアップ復元", "バックアップ復元"}));
    EXPECT_TRUE(data().flags[FlagId::COMPLETE_OPENING]);
    EXPECT_EQ(level().gold(), 999);
    EXPECT_EQ(box().currentGold(), 300);

    for (const auto& file : {PersistenceHelper::userDataFile(), PersistenceHelper::rentFile()})
        for (const char* suffix : {"", ".bak1", ".bak2", ".bak3"}) rt::File::remove(file + suffix);
    // The list of shown dialogs carries on across relaunches, so the test compares its length. A
    // first launch must add no message.
    const size_t shownBefore = dialogs->shown().size();
    relaunch();
    EXPECT_EQ(dialogs->shown().size(), shownBefore);
    EXPECT_FALSE(data().flags[FlagId::COMPLETE_OPENING]);
    // Unlike the damaged record above, a first launch starts without the old gold.
    EXPECT_EQ(level().gold(), 0);
    EXPECT_EQ(box().currentGold(), 0);
}

}  // namespace
}  // namespace purrloft
