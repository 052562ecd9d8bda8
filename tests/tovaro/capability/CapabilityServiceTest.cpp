/*
 * Checks buying, storing and resetting levels on named tracks, where each level has a price in
 * gold and typed properties. A holder supplies the tracks, initalize sets their level numbers from
 * the CAPABILITY_LEVEL save, and addLevel pays from the user level that LevelService caches before
 * it raises the track. Both services are shared by the whole process, so the fixture resets them
 * around each test. Auto-save stays off unless a test turns it on, which lets memory and files be
 * checked apart.
 */
#include "tovaro/capability/CapabilityService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "tovaro/level/LevelService.h"
#include "tovaro/model/property/IntProperty.h"
#include "tovaro/model/property/NumberProperty.h"
#include "tovaro/util/ObjectPersistencer.h"
#include "tovaro/util/SaveFileFixture.h"

namespace tovaro::test {
namespace {

// Three tracks as a game lists them: a box of 3 levels, a job of 50, floors of 40.
class TestHolder : public CapabilityHolder {
public:
    TestHolder() {
        auto box = std::make_shared<Capability>("box", "家賃ボックス");
        // setLevel takes no level number: each call appends the next level, so the order of the
        // calls is the numbering. The first argument is the price of reaching that level, and
        // level 1 is free because every track starts there.
        for (int i = 1; i <= 3; ++i) {
            box->setLevel(i == 1 ? 0 : i * 100, "レベル" + rt::numberToString(i), "",
                          {std::make_shared<NumberProperty>("coefficient", "係数", 1 + i / 10.0)});
        }
        auto work = std::make_shared<Capability>("work", "仕事");
        // Reaching level i costs i * 10, so the step from 1 to 2 costs 20. The buying tests below
        // rely on that price.
        for (int i = 1; i <= 50; ++i) {
            work->setLevel(i == 1 ? 0 : i * 10, "見習い", "説明",
                           {std::make_shared<NumberProperty>("salary", "給料", i * 1.5)});
        }
        auto floor = std::make_shared<Capability>("floor", "階数");
        for (int i = 1; i <= 40; ++i) {
            floor->setLevel(i == 1 ? 0 : 1000, "レベル" + rt::numberToString(i), "",
                            {std::make_shared<IntProperty>("max_floor", "最大階数", i * 5)});
        }
        // This order is also the order of the members in the saved object.
        list_ = {box, work, floor};
    }
    const std::vector<CapabilityPtr>& capabilities() const override { return list_; }

private:
    std::vector<CapabilityPtr> list_;
};

class CapabilityServiceTest : public SaveFileFixture {
protected:
    void SetUp() override {
        SaveFileFixture::SetUp();
        CapabilityService::resetForTest();
        LevelService::resetForTest();
        // With auto-save on, addLevel would write files in tests that expect none.
        Platform::setAutoSave(false);
    }
    void TearDown() override {
        // The services are dropped while the save fixture is still set up, then the base class
        // cleans up.
        CapabilityService::resetForTest();
        LevelService::resetForTest();
        SaveFileFixture::TearDown();
    }
    CapabilityService& service() { return CapabilityService::instance(); }
    // Stored levels are read in here, so a test that wants some must write them before calling
    // start.
    void start() { service().initalize(std::make_shared<TestHolder>()); }
    int32_t levelOf(const std::string& name) { return service().getCapability(name).levelNum(); }
};

TEST_F(CapabilityServiceTest, NothingStoredStartsEveryTrackAtLevelOne) {
    start();
    for (const char* name : {"box", "work", "floor"}) EXPECT_EQ(levelOf(name), 1) << name;
    EXPECT_EQ(service().getLevel("work")->level(), 1);
    EXPECT_EQ(service().getNextLevel("work")->level(), 2);
    EXPECT_EQ(service().getLevel("floor")->getProperty("max_floor").valueAsInt(), 5);
    // Level 2 pays 2 * 1.5 = 3.
    EXPECT_EQ(service().getNextLevel("work")->getProperty("salary").valueAsNumber(), 3);
}

TEST_F(CapabilityServiceTest, StoredLevelsAreTakenWhereTheyAreValid) {
    rt::Value stored = rt::Value::object();
    stored.asObject().set("work", 12);
    stored.asObject().set("floor", 99);
    // A stored name that no track has is ignored and does not stop the others from loading.
    stored.asObject().set("unknown", 3);
    ObjectPersistencer::write("CAPABILITY_LEVEL", stored);
    start();
    EXPECT_EQ(levelOf("work"), 12);
    EXPECT_EQ(levelOf("floor"), 40) << "past the last level: the last level";
    EXPECT_EQ(levelOf("box"), 1) << "missing";
    EXPECT_EQ(service().getNextLevel("floor"), nullptr);

    // None of these is rounded, converted or clamped; the track just starts at level 1. Only a
    // whole number past the end, such as the 99 above, is pulled back to the last level.
    const rt::Value invalid[] = {rt::Value(2.5), rt::Value("7"), rt::Value(0), rt::Value(-2), rt::Value(NAN),
                                 rt::Value(nullptr)};
    for (const auto& v : invalid) {
        CapabilityService::resetForTest();
        rt::Value bad = rt::Value::object();
        bad.asObject().set("work", v);
        ObjectPersistencer::write("CAPABILITY_LEVEL", bad);
        start();
        EXPECT_EQ(levelOf("work"), 1) << v.toString();
    }
    CapabilityService::resetForTest();
    rt::Value whole = rt::Value::object();
    // A whole number stored as a double is accepted: the value decides, not its type.
    whole.asObject().set("work", 5.0);
    ObjectPersistencer::write("CAPABILITY_LEVEL", whole);
    start();
    EXPECT_EQ(levelOf("work"), 5);
}

TEST_F(CapabilityServiceTest, BuyingWithExactlyThePriceSignalsOnceWithTheOldLevel) {
    start();
    auto wallet = LevelService::loadCachedUserLevel();
    wallet->setGold(20);
    std::vector<std::string> seen;
    // The listener is added after setGold(20), so it sees only the purchase. It records "0@1"
    // because the gold is taken, and the signal sent, before the level goes up; a listener that
    // reads the level still gets the old one.
    wallet->sigChangeGold().add(
        [&](double gold) { seen.push_back(rt::numberToString(gold) + "@" + rt::numberToString(levelOf("work"))); });
    auto bought = service().addLevel("work");
    EXPECT_EQ(bought->level(), 2);
    EXPECT_EQ(service().getLevel("work"), bought);
    EXPECT_EQ(wallet->gold(), 0);
    EXPECT_EQ(seen, std::vector<std::string>{"0@1"});
    EXPECT_FALSE(rt::File::exists(documents("CAPABILITY_LEVEL"))) << "auto-save is off";
    EXPECT_FALSE(rt::File::exists(documents("UserLevel_Pd")));
}

TEST_F(CapabilityServiceTest, TooLittleGoldChangesNothing) {
    start();
    auto wallet = LevelService::loadCachedUserLevel();
    // One short of the price of 20, so the check must come before any gold is taken.
    wallet->setGold(19);
    int signals = 0;
    wallet->sigChangeGold().add([&](double) { ++signals; });
    try {
        service().addLevel("work");
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.message(), "ゴールドがたりません");
    }
    EXPECT_EQ(wallet->gold(), 19);
    EXPECT_EQ(levelOf("work"), 1);
    EXPECT_EQ(signals, 0);
}

TEST_F(CapabilityServiceTest, AFreeLevelSendsNoGoldSignal) {
    auto holder = std::make_shared<TestHolder>();
    // This appends a fourth, free level to the box, and setLevelNum(3) below puts the track right
    // before it.
    holder->getCapability("box").setLevel(0, "無料", "", {});
    service().initalize(holder);
    service().getCapability("box").setLevelNum(3);
    int signals = 0;
    LevelService::loadCachedUserLevel()->sigChangeGold().add([&](double) { ++signals; });
    EXPECT_EQ(service().addLevel("box")->name(), "無料");
    // A price of 0 must leave the gold alone altogether, as even an unchanged amount could
    // otherwise send a signal.
    EXPECT_EQ(signals, 0);
}

TEST_F(CapabilityServiceTest, AtTheLastLevelNothingCanBeBought) {
    start();
    service().getCapability("box").setLevelNum(3);
    auto wallet = LevelService::loadCachedUserLevel();
    // Plenty of gold rules out the price as the reason for the failure, leaving only the end of
    // the track.
    wallet->setGold(1e9);
    EXPECT_EQ(service().getNextLevel("box"), nullptr);
    EXPECT_THROW(service().addLevel("box"), rt::RangeError);
    EXPECT_EQ(levelOf("box"), 3);
    EXPECT_EQ(wallet->gold(), 1e9);
}

TEST_F(CapabilityServiceTest, WithAutoSaveTheUserLevelIsWrittenBeforeTheLevels) {
    start();
    Platform::setAutoSave(true);
    LevelService::loadCachedUserLevel()->setGold(100);
    std::vector<std::string> renamed;
    // The hook sees each step of a file write; noting just the renames gives the order in which
    // the finished files appear. The user level comes first, so a stop between the two leaves gold
    // spent without a level, not a level that was never paid for.
    SyncedFile::setFaultForTest([&](const std::string& step, const std::string& path) {
        if (step == "rename") renamed.push_back(std::filesystem::path(path).filename().string());
    });
    service().addLevel("work");
    // The hook holds a reference to the local vector, so it has to be removed before the test
    // ends.
    SyncedFile::setFaultForTest(nullptr);
    EXPECT_EQ(renamed, (std::vector<std::string>{"UserLevel_Pd", "CAPABILITY_LEVEL"}));
    EXPECT_EQ(ObjectPersistencer::read("CAPABILITY_LEVEL").get("work").asInt(), 2);
    // 100 minus the price of 20.
    EXPECT_EQ(ObjectPersistencer::read("UserLevel_Pd").get("gold").asNumber(), 80);
}

TEST_F(CapabilityServiceTest, ResetAndSave) {
    start();
    service().getCapability("work").setLevelNum(40);
    service().save();
    service().resetLevel("work");
    EXPECT_EQ(levelOf("work"), 1);
    // resetLevel changes memory only; the file keeps 40 until the next save.
    EXPECT_EQ(ObjectPersistencer::read("CAPABILITY_LEVEL").get("work").asInt(), 40);
    service().save();
    const rt::Value stored = ObjectPersistencer::read("CAPABILITY_LEVEL");
    EXPECT_EQ(stored.asObject().names(), (std::vector<std::string>{"box", "work", "floor"}));
    EXPECT_EQ(stored.get("work").asInt(), 1);
    service().getCapability("box").setLevelNum(2);
    service().initalizeSaveData();
    EXPECT_EQ(levelOf("box"), 1);
}

TEST_F(CapabilityServiceTest, UnknownNamesAndKeysAreArgumentErrors) {
    start();
    try {
        service().getCapability("roof");
        FAIL() << "no error";
    } catch (const rt::ArgumentError& e) {
        EXPECT_EQ(e.message(), "illegal name:roof");
    }
    try {
        service().getLevel("floor")->getProperty("salary");
        FAIL() << "no error";
    } catch (const rt::ArgumentError& e) {
        EXPECT_EQ(e.message(), "illegal name:salary");
    }
    // An unknown name fails as a bad argument here too, not as a lack of gold or a track at its
    // end.
    EXPECT_THROW(service().addLevel("roof"), rt::ArgumentError);
    EXPECT_THROW(CapabilityService(), rt::IllegalOperationError);
    // The base class has no tracks of its own, so a holder that does not override capabilities
    // fails on the first use.
    CapabilityHolder base;
    EXPECT_THROW(base.capabilities(), rt::IllegalOperationError);
}

}  // namespace
}  // namespace tovaro::test
