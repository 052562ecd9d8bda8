/*
 * Exercises a user's experience, level and gold against a small level table, and the readers that
 * rebuild a user level from stored data. The fixture installs the table in the static
 * LevelService, where UserLevel looks it up, and resets it afterwards. Tests that call listen()
 * collect the signals in vectors, which shows how often a change is announced as well as its
 * value. Without a table the level operations throw, but the plain setters and the readers do not
 * need one.
 */
#include "tovaro/level/UserLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "tovaro/level/LevelService.h"
#include "tovaro/level/MultiBonusLevelRecord.h"

namespace tovaro {
namespace {

// A bonus known by its text, so a test can tell which table record it came from.
class NamedBonus : public LevelupBonus {
public:
    explicit NamedBonus(std::string text) : text_(std::move(text)) {}
    std::string displayText() const override { return text_; }
    double numberParam() const override { return 1; }

private:
    std::string text_;
};
// Adds nothing but a distinct type, which lets the type filter be tested with both a base and a
// derived class.
class GoldBonus : public NamedBonus {
public:
    using NamedBonus::NamedBonus;
};

struct UserLevelTest : ::testing::Test {
    void SetUp() override {
        LevelService::resetForTest();
        std::vector<LevelupRecordPtr> records;
        // Entry i is the experience needed to reach level i + 1 from the level below. Reaching
        // level 4 from the start therefore takes 8 + 14 + 20 = 42.
        const uint32_t needs[] = {0, 8, 14, 20};
        for (size_t i = 0; i < 4; ++i) {
            records.push_back(std::make_shared<LevelupRecord>(
                needs[i], std::make_shared<NamedBonus>("level " + std::to_string(i + 1))));
        }
        LevelService::setup(std::make_shared<LevelupTable>(records));
    }
    void TearDown() override { LevelService::resetForTest(); }
    UserLevel level;
    std::vector<uint32_t> expSignals, levelSignals;
    // Must be called before the change under test, since only later signals are recorded.
    void listen() {
        level.sigChangeExp().add([this](uint32_t e) { expSignals.push_back(e); });
        level.sigChangeLevel().add([this](uint32_t l) { levelSignals.push_back(l); });
    }
};

TEST_F(UserLevelTest, AddExpRisesThroughTheTable) {
    listen();
    // 25 - 8 = 17 reaches level 2 and 17 - 14 = 3 reaches level 3. The remaining 3 is less than
    // 20, so it stays as exp.
    AddExpResult r = level.addExp(25);
    EXPECT_EQ(level.level(), 3u);
    EXPECT_EQ(level.exp(), 3u);
    EXPECT_EQ(level.totalExp(), 25u);
    EXPECT_EQ(r.upLevel, 2u);
    EXPECT_EQ(r.oldLevel, 1u);
    EXPECT_EQ(r.currentLevel, 3u);
    ASSERT_EQ(r.bonuses.size(), 2u);
    EXPECT_EQ(r.bonuses[0]->displayText(), "level 2");
    EXPECT_EQ(r.bonuses[1]->displayText(), "level 3");
    EXPECT_FALSE(r.isMaxLevel);
    // Two levels are gained, yet each signal fires once, with the final value.
    EXPECT_EQ(expSignals, std::vector<uint32_t>{3});
    EXPECT_EQ(levelSignals, std::vector<uint32_t>{3});
    // 20 needed for level 4 less the 3 already held.
    EXPECT_EQ(level.nextExp(), 17u);
    EXPECT_EQ(level.nextBonus()->displayText(), "level 4");
}

TEST_F(UserLevelTest, ReachingTheLastLevelClearsExpAndLaterExpOnlyCounts) {
    listen();
    // Only 42 of the 100 are needed for level 4. The other 58 are dropped from exp but still count
    // in totalExp.
    AddExpResult r = level.addExp(100);
    EXPECT_EQ(level.level(), 4u);
    EXPECT_EQ(level.exp(), 0u);
    EXPECT_TRUE(r.isMaxLevel);
    EXPECT_EQ(r.upLevel, 3u);
    EXPECT_EQ(level.nextExp(), 2147483647u);

    AddExpResult atMax = level.addExp(5);
    EXPECT_TRUE(atMax.isMaxLevel);
    EXPECT_EQ(atMax.upLevel, 0u);
    EXPECT_EQ(level.totalExp(), 105u);
    // The exp signal fires on each addExp call, even though exp is 0 before and after both. The
    // level signal fires only when the level rises.
    EXPECT_EQ(expSignals, (std::vector<uint32_t>{0, 0}));
    EXPECT_EQ(levelSignals, std::vector<uint32_t>{4});
    EXPECT_EQ(level.nextBonus()->displayText(), "これ以上レベルは上がりません");
}

TEST_F(UserLevelTest, GoldSignalsEveryChangeAndNothingElse) {
    std::vector<double> gold;
    level.sigChangeGold().add([&](double g) { gold.push_back(g); });
    // Gold starts at 0, so this sets the same value and must stay silent.
    level.setGold(0);
    level.setGold(10);
    level.setGold(10.5);
    // Floors 10.5 to 10, which is a change and signals. The repeated 10 on the next line is not.
    level.setGold(std::floor(level.gold()));
    level.setGold(10);
    EXPECT_EQ(gold, (std::vector<double>{10, 10.5, 10}));
    level.setLevel(7);
    level.setExp(3);
    level.setTotalExp(9);
    EXPECT_EQ(gold.size(), 3u);
}

TEST_F(UserLevelTest, CountersWrapAt32Bits) {
    // 4294967290 + 10 = 4294967300, which is 4 after wrapping at 2^32. Level 4 is the table's
    // last, so the added experience touches only the total.
    level.setTotalExp(4294967290u);
    level.setLevel(4);
    level.addExp(10);
    EXPECT_EQ(level.totalExp(), 4u);
}

TEST_F(UserLevelTest, AcquiredBonusesOfATypeUpToTheCurrentLevel) {
    // Replaces the fixture's table with one of two levels, the first carrying two bonuses and the
    // second one.
    LevelService::setup(std::make_shared<LevelupTable>(std::vector<LevelupRecordPtr>{
        std::make_shared<MultiBonusLevelRecord>(
            0, std::vector<LevelupBonusPtr>{std::make_shared<GoldBonus>("g1"), std::make_shared<NamedBonus>("n1")}),
        std::make_shared<LevelupRecord>(5, std::make_shared<GoldBonus>("g2")),
    }));
    auto names = [](const std::vector<LevelupBonusPtr>& list) {
        std::vector<std::string> out;
        for (const auto& b : list) out.push_back(b->displayText());
        return out;
    };
    EXPECT_EQ(names(level.getAquairedBonus<GoldBonus>()), std::vector<std::string>{"g1"});
    // Asking for the base type also returns the derived GoldBonus, in record order.
    EXPECT_EQ(names(level.getAquairedBonus<NamedBonus>()), (std::vector<std::string>{"g1", "n1"}));
    level.setLevel(2);
    EXPECT_EQ(names(level.getAquairedBonus<GoldBonus>()), (std::vector<std::string>{"g1", "g2"}));
    // A level beyond the two-record table collects what exists instead of reading past the end.
    level.setLevel(9);
    EXPECT_EQ(names(level.getAquairedBonus<GoldBonus>()), (std::vector<std::string>{"g1", "g2"}));
}

TEST_F(UserLevelTest, WithoutATableTheLevelOperationsFail) {
    // Drops the table that SetUp installed.
    LevelService::resetForTest();
    const std::function<void()> calls[] = {
        [&] { level.addExp(1); },
        [&] { (void)level.nextExp(); },
        [&] { (void)level.nextBonus(); },
        [&] { (void)level.getAquairedBonus<NamedBonus>(); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.message(), "setupメソッドで初期化を行ってください");
        }
    }
}

TEST_F(UserLevelTest, TheOlderRecordReadsItsFloatGoldExactly) {
    // Gold takes the last four of the 16 bytes, as a 32-bit float. 1234.5 is exact in that format,
    // so plain equality works.
    rt::ByteArray bytes({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0x44, 0x9A, 0x50, 0x00});
    auto older = UserLevel::createFromByteArray(bytes);
    EXPECT_EQ(older->level(), 1u);
    EXPECT_EQ(older->gold(), 1234.5);
    UserLevel tenth;
    // 0.1 has no exact float form. Writing narrows it to the nearest float, and reading widens
    // that to 0.10000000149011612.
    tenth.setGold(0.1);
    EXPECT_EQ(UserLevel::createFromByteArray(tenth.toByteArray())->gold(), 0.10000000149011612);
}

TEST_F(UserLevelTest, LoadedValuesOutsideTheirRangeAreMended) {
    // An undefined level or gold means the member is left out of the object altogether.
    struct Case {
        const char* name;
        rt::Value level, gold;
        uint32_t expectedLevel;
        double expectedGold;
    };
    // Levels are reduced modulo 2^32 and a resulting 0 becomes 1: 2^32 gives 1, while 2^32 + 5
    // gives 5. Negative or non-finite levels also give 1, and non-finite gold gives 0.
    const Case cases[] = {
        {"int members", rt::Value(3), rt::Value(500), 3, 500},
        {"double members", rt::Value(3.0), rt::Value(12.25), 3, 12.25},
        {"NaN gold", rt::Value(2), rt::Value(NAN), 2, 0},
        {"infinite gold", rt::Value(2), rt::Value(-INFINITY), 2, 0},
        {"level 0", rt::Value(0), rt::Value(1), 1, 1},
        {"negative level", rt::Value(-3), rt::Value(1), 1, 1},
        {"level 2^32", rt::Value(4294967296.0), rt::Value(1), 1, 1},
        {"level 2^32 + 5", rt::Value(4294967301.0), rt::Value(1), 5, 1},
        {"infinite level", rt::Value(INFINITY), rt::Value(1), 1, 1},
        {"NaN level", rt::Value(NAN), rt::Value(1), 1, 1},
        {"missing members", rt::Value(), rt::Value(), 1, 0},
    };
    for (const auto& c : cases) {
        rt::Value object = rt::Value::object();
        if (!c.level.isUndefined()) object.asObject().set("level", c.level);
        if (!c.gold.isUndefined()) object.asObject().set("gold", c.gold);
        auto loaded = UserLevel::createFromObject(object);
        EXPECT_EQ(loaded->level(), c.expectedLevel) << c.name;
        EXPECT_EQ(loaded->gold(), c.expectedGold) << c.name;
        EXPECT_EQ(loaded->exp(), 0u) << c.name;
    }
    // The binary record is mended by the same rules: level 0 becomes 1 and NaN gold becomes 0,
    // while the valid exp of 4 is kept.
    rt::ByteArray bytes;
    bytes.writeUnsignedInt(0);
    bytes.writeUnsignedInt(4);
    bytes.writeUnsignedInt(9);
    bytes.writeFloat(NAN);
    auto older = UserLevel::createFromByteArray(bytes);
    EXPECT_EQ(older->level(), 1u);
    EXPECT_EQ(older->exp(), 4u);
    EXPECT_EQ(older->gold(), 0);
}

}  // namespace
}  // namespace tovaro
