/*
 * Exercises platform start-up through Platform::init, app activation and app invocation. The
 * fixture lets the base class bring up the headless app, then clears the platform's static state
 * so that a test's own init counts as the first one. Tests move the fake wall clock, toggle
 * activation or pass invocation arguments, step frames where a scene has to change, and then read
 * the static services, the captured console lines or the running scene.
 */
#include "tovaro/PlatformStartUp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/base/Number.h"
#include "runtime/threads/Scheduler.h"
#include "tovaro/Platform.h"
#include "tovaro/PlatformSceneTestApp.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/account/GetAppTokenScene.h"
#include "tovaro/display/LoadingIcon.h"
#include "tovaro/score/local/HighScoreService.h"
#include "tovaro/score/local/ScoreOrder.h"
#include "tovaro/thread/PlatformThread.h"
#include "velvane/Director.h"
#include "velvane/display/texture/TextureManager.h"

namespace tovaro::test {
namespace {

// Ascending order and a limit of 3 are read back from HighScoreService after init, which shows
// that the service is configured from the setting.
class ScoredSetting : public FakeApplicationSetting {
public:
    std::shared_ptr<ScoreOrder> scoreOrder() const override { return ScoreOrder::ASCEND(); }
    uint32_t localScoreLimit() const override { return 3; }
};

constexpr double MINUTE = 60000;

// The app and the framework without the platform: each test starts it.
class PlatformStartUpTest : public PlatformSceneTestApp {
protected:
    // The base SetUp has already run Platform::init with its own setting. Without these resets a
    // test's init would be a repeat call and do nothing. The console is cleared last so that
    // counts start with the test.
    void SetUp() override {
        PlatformSceneTestApp::SetUp();
        Platform::resetForTest();
        HighScoreService::resetForTest();
        PlatformThread::resetSchedulerForTest();
        velvane::TextureManager::resetForTest();
        AccountService::resetForTest();
        console.clear();
    }
    // The platform's static state is dropped while the headless app still exists, because the base
    // TearDown destroys it.
    void TearDown() override {
        LoadingIcon::resetForTest();
        AccountService::resetForTest();
        HighScoreService::resetForTest();
        PlatformThread::resetSchedulerForTest();
        PlatformSceneTestApp::TearDown();
    }
    size_t consoleCount(const std::string& line) const { return std::count(console.begin(), console.end(), line); }
};

TEST_F(PlatformStartUpTest, InitRunsItsStepsOnceAndLaterCallsNone) {
    auto first = std::make_shared<ScoredSetting>();
    ApplicationSetting::UncaughtErrorEvents events;
    Platform::init(first, "level_font", "standard_font");
    EXPECT_TRUE(PlatformThread::isSchedulerStarted());
    const size_t threads = rt::threads::Scheduler::instance().numThreads();
    EXPECT_EQ(threads, 1u);  // the application record's fetch
    EXPECT_TRUE(velvane::TextureManager::instance().isLoaded("TovaroUi"));
    EXPECT_TRUE(velvane::TextureManager::instance().isLoaded("TovaroFukidashi"));
    EXPECT_FALSE(velvane::TextureManager::instance().isLoaded("TovaroSleep"));
    HighScoreService* scores = HighScoreService::instance();
    ASSERT_NE(scores, nullptr);
    EXPECT_TRUE(scores->order()->isAscend());
    EXPECT_EQ(scores->limit(), 3u);
    EXPECT_EQ(Platform::lastFecthInfomationTime(), headless->clock().wallMs());
    EXPECT_EQ(first->createGlobalErrorHandlerCalls, 0);

    // Moving the clock makes a second fetch visible: it would record a time ten minutes later than
    // the first.
    headless->clock().advanceWall(10 * MINUTE);
    auto second = std::make_shared<FakeApplicationSetting>();
    // Every argument differs from the first call, and the events would cause an error handler to
    // be made, so any step that ran again would leave a trace.
    Platform::init(second, "x", "y", &events);
    EXPECT_EQ(&Platform::appliSetting(), first.get());
    EXPECT_EQ(HighScoreService::instance(), scores);
    EXPECT_EQ(rt::threads::Scheduler::instance().numThreads(), threads);
    EXPECT_EQ(second->createGlobalErrorHandlerCalls, 0);
    EXPECT_EQ(Platform::lastFecthInfomationTime(), headless->clock().wallMs() - 10 * MINUTE);
    headless->app().invoke({"a"});
    // Exactly one line also shows that the repeated init added no second invoke listener.
    EXPECT_EQ(consoleCount("パラメータの数: 1"), 1u);
}

TEST_F(PlatformStartUpTest, TheErrorHandlerIsMadeOnlyWhenEventsAreGiven) {
    auto setting = std::make_shared<FakeApplicationSetting>();
    ApplicationSetting::UncaughtErrorEvents events;
    Platform::init(setting, "level_font", "standard_font", &events);
    EXPECT_EQ(setting->createGlobalErrorHandlerCalls, 1);
}

TEST_F(PlatformStartUpTest, TheActivateRefreshCountsFiveMinutesFromTheStartOfTheLastFetch) {
    Platform::init(std::make_shared<FakeApplicationSetting>(), "level_font", "standard_font");
    const double start = headless->clock().wallMs();
    struct Step {
        double minutesSinceStart;
        double lastFetchMinutes;
    };
    // Times are minutes since init, not gaps between rows. The limit is inclusive and counts from
    // the last fetch: 5 refreshes, 9 is only 4 later, 10.5 refreshes and becomes the new base, so
    // 15.49 is too early and 15.5 is exactly five minutes on.
    const Step steps[] = {{4, 0}, {4.99, 0}, {5, 5}, {9, 5}, {10.5, 10.5}, {15.49, 10.5}, {15.5, 15.5}};
    for (const auto& s : steps) {
        headless->clock().setWallMs(start + s.minutesSinceStart * MINUTE);
        headless->app().deactivate();
        headless->app().activate();
        EXPECT_EQ(Platform::lastFecthInfomationTime(), start + s.lastFetchMinutes * MINUTE) << s.minutesSinceStart;
    }
}

TEST_F(PlatformStartUpTest, TheLoginCommandReplacesTheRunningSceneWithTheTokenFetchingScene) {
    Platform::init(std::make_shared<FakeApplicationSetting>(), "level_font", "standard_font");
    auto first = runPlain();
    struct Case {
        std::vector<std::string> args;
        const char* command;  // null: no command line
        bool login;
    };
    const Case cases[] = {
        {{}, nullptr, false},
        {{"potemaru-purrloft"}, nullptr, false},
        {{"potemaru-purrloft://login/"}, "login/", false},
        {{"potemaru-purrloft://login?x=1"}, "login?x=1", false},
        {{"a://login://b"}, "login", true},
        {{"potemaru-purrloft://login", "more"}, "login", true},
    };
    for (const auto& c : cases) {
        console.clear();
        // Each case starts from a fresh plain scene, since the one before may have left the token
        // scene running. Two frames let the switch finish.
        director().replaceScene(velvane::make<PlainScene>());
        step(2);
        headless->app().invoke(c.args);
        step(2);
        std::vector<std::string> expected = {"パラメータの数: " + rt::numberToString(static_cast<double>(c.args.size()))};
        if (c.command) expected.push_back(std::string("command:") + c.command);
        // Only the two kinds of line under test are kept, so other console output cannot break the
        // comparison.
        std::vector<std::string> lines;
        for (const auto& line : console)
            if (line.rfind("パラメータの数: ", 0) == 0 || line.rfind("command:", 0) == 0) lines.push_back(line);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<GetAppTokenScene>(director().runningScene())), c.login)
            << (c.args.empty() ? "" : c.args[0]);
        LoadingIcon::resetForTest();
    }
}

TEST_F(PlatformStartUpTest, ALoginCommandBeforeAnySceneWaitsForOne) {
    Platform::init(std::make_shared<FakeApplicationSetting>(), "level_font", "standard_font");
    headless->app().invoke({"potemaru-purrloft://login"});
    EXPECT_TRUE(PlatformStartUp::isLoginPending());
    // Frames without a scene must neither raise an error nor lose the request.
    step(3);
    EXPECT_TRUE(errors->empty()) << errors->summary();
    runPlain();
    // A switch under way holds it too.
    director().replaceScene(velvane::make<PlainScene>());
    // No frame has run since the replace, so the login is still held here. One frame is enough to
    // release it, and two more bring in the token scene.
    EXPECT_TRUE(director().isSwitchingScene());
    step(1);
    EXPECT_FALSE(PlatformStartUp::isLoginPending());
    step(2);
    EXPECT_TRUE(std::dynamic_pointer_cast<GetAppTokenScene>(director().runningScene()));
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

// A missing separator and an empty command both give an empty string, so the result alone does not
// tell them apart.
TEST_F(PlatformStartUpTest, CommandOf) {
    EXPECT_EQ(PlatformStartUp::commandOf("x://login"), "login");
    EXPECT_EQ(PlatformStartUp::commandOf("x://a://b"), "a");
    EXPECT_EQ(PlatformStartUp::commandOf("x://"), "");
    EXPECT_EQ(PlatformStartUp::commandOf("login"), "");
}

}  // namespace
}  // namespace tovaro::test
