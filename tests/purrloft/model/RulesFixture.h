/*
 * Builds a whole game environment around each test and gives the test short handles on it. SetUp
 * clears the process-wide state, then brings up the app, the framework on its stage, and the
 * platform. Save data comes only with loadGame, which a test calls itself, and which must run
 * before the handles that reach into it. Tests then shape the building, flags, work level or
 * random draws, and move time forward by running frames.
 */
#pragma once
// The rules' world for tests: a headless app on a manual clock with the framework and the
// platform started, native dialogs recorded, every singleton the rules touch fresh, and a new
// game loaded as the start-up does it (capability tracks, aliases, new save data).
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "purrloft/model/GameService.h"
#include "purrloft/model/IntervalFunctions.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/gamedata/GameCapabilityHolder.h"
#include "purrloft/model/gamedata/level/LevelData.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/model/persistence/PersistenceHelper.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/resources/GameVariant.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/util/NotificationsUtil.h"
#include "runtime/native/FakeNotifications.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/data/ClassAliasRegistry.h"
#include "runtime/native/FakeDialogs.h"
#include "support/HeadlessApp.h"
#include "tovaro/FakeApplicationSetting.h"
#include "tovaro/Platform.h"
#include "tovaro/capability/CapabilityService.h"
#include "tovaro/level/LevelService.h"
#include "tovaro/level/UserLevel.h"
#include "tovaro/util/SyncedFile.h"
#include "velvane/Velvane.h"
#include "velvane/error/CloudLogger.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/timer/DateLoader.h"
#include "velvane/timer/DateSource.h"
#include "velvane/timer/GameTimer.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft::test {

// A derived fixture that overrides SetUp must call this one first, as IntervalFunctionsTest does,
// because loadGame and the handles work on what it sets up.
class RulesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs here as well as in TearDown, so that state left by a test outside this fixture
        // can't leak in. It must come first, since it would also reset what the lines below
        // install.
        resetSingletons();
        headless = std::make_unique<rt::test::HeadlessApp>();
        velvane::Velvane::init(headless->stage(), 320, 480, [] {});
        tovaro::Platform::init(std::make_shared<tovaro::test::FakeApplicationSetting>(), "level_font", "standard_font");
        dialogs = std::make_shared<rt::native::FakeDialogs>(true, &headless->app());
        velvane::NativeUi::setNativeDialogs(dialogs);
        tovaro::LevelService::setup(LevelData::TABLE());
        // A device that has allowed notifications: the rent-full moment is scheduled at once.
        auto device = std::make_shared<rt::native::FakeNotifications::Device>();
        device->status = rt::native::AuthorisationStatus::Authorised;
        notifications = std::make_unique<rt::native::FakeNotifications>(&headless->app(), device);
    }

    void TearDown() override {
        // The singletons are reset while the app still exists. The notifications were given a raw
        // pointer to that app, so they go before it.
        resetSingletons();
        notifications.reset();
        headless.reset();
    }

    static void resetSingletons() {
        GameService::resetForTest();
        tovaro::SyncedFile::setFaultForTest(nullptr);
        // Drops the source set by script, whose lambda holds this fixture's address and must not
        // be called after the fixture is gone.
        velvane::RandomUtil::resetRandomSource();
        MoneyScene::occurWorkFever = false;
        MoneyScene::needShowAdVideo = false;
        NotificationsUtil::resetForTest();
        CharaAnimBundleHolder::resetForTest();
        GameVariant::resetForTest();
        tovaro::CapabilityService::resetForTest();
        tovaro::LevelService::resetForTest();
        velvane::GameTimer::resetForTest();
        velvane::DateLoader::resetForTest();
        velvane::DateSource::resetForTest();
        velvane::XSoundManager::resetForTest();
        velvane::NativeUi::resetForTest();
        velvane::CloudLogger::resetForTest();
        tovaro::Platform::resetForTest();
        velvane::Velvane::resetForTest();
        rt::ClassAliasRegistry::resetForTesting();
    }

    // The first three steps of the rules' start-up: tracks, aliases, save data loaded or made.
    void loadGame() {
        tovaro::CapabilityService::instance().initalize(std::make_shared<GameCapabilityHolder>());
        PersistenceHelper::registerClazzAlias();
        PersistenceHelper::loadOrCreateAllData(false);
    }

    // These handles look the object up on each call and don't check for null. Don't keep a
    // returned reference across a reset or reload, which can replace the object behind it.
    GameService& g() { return GameService::instance(); }
    UserData& data() { return *GameService::instance().userData; }
    Apartment& apartment() { return *data().apartment; }
    tovaro::UserLevel& level() { return *data().level; }
    Rent& box() { return *GameService::instance().rent; }

    // Floors as (room, resident), replacing the building.
    void setFloors(const std::vector<std::pair<int32_t, int32_t>>& floors) {
        // Clearing first makes the numbering restart: each floor takes the current size plus one,
        // so {{1, 0}, {2, 0}} gives floors 1 and 2.
        apartment().floors.clear();
        for (const auto& [room, resident] : floors) {
            apartment().floors.push_back(
                std::make_shared<Floor>(static_cast<int32_t>(apartment().floors.size()) + 1, room, resident));
        }
        // The floors were changed directly in the vector, so the apartment has to recount once
        // they are all in place.
        apartment().refreshCount();
    }
    // n must not be negative, because the cast would turn it into a huge size.
    void setFloors(int n, int32_t room, int32_t resident) {
        setFloors(std::vector<std::pair<int32_t, int32_t>>(static_cast<size_t>(n), {room, resident}));
    }
    void setSecondGame(bool on) { data().flags[FlagId::SECOND_GAME] = on; }
    void setWorkLevel(int32_t n) { tovaro::CapabilityService::instance().getCapability("work").setLevelNum(n); }

    // The uniform source gives these values in turn; `draw(d)` is the value that makes
    // generateUint(0, 100) give d.
    void script(std::vector<double> values) {
        // Replaces values left from an earlier script. Values still unused when the test ends
        // raise no failure.
        draws.assign(values.begin(), values.end());
        velvane::RandomUtil::setRandomSource([this] {
            EXPECT_FALSE(draws.empty()) << "more draws than scripted";
            // EXPECT_FALSE records the failure but carries on, so this return keeps front() off an
            // empty deque.
            if (draws.empty()) return 0.0;
            const double r = draws.front();
            draws.pop_front();
            return r;
        });
    }
    // 0 to 100 is 101 outcomes, and the half aims at the middle of a slot, away from rounding at
    // its edges. For d = 30 this is 30.5 / 101, about 0.302; for d = 100 it is about 0.995, still
    // below 1.
    static double draw(int d) { return (d + 0.5) / 101; }

    double now() { return velvane::DateSource::currentDate(); }
    // Frames of 40 ms (the frame loop's default cap) for `seconds`.
    void advance(double seconds) { headless->advanceSeconds(seconds, 40); }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::shared_ptr<rt::native::FakeDialogs> dialogs;
    std::unique_ptr<rt::native::FakeNotifications> notifications;
    std::deque<double> draws;
};

}  // namespace purrloft::test
