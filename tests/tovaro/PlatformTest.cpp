/*
 * Checks the process-wide state behind Platform's static functions: the single instance, the
 * settings and font names given to init, the development and auto-save switches, the shared atlas
 * definitions and the server roots. Since that state outlives a test, the fixture resets it on
 * both sides of each one. Most cases call the static functions directly, and only the last starts
 * headless apps, because init then takes a server root from the running program's settings.
 */
#include "tovaro/Platform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/base/Error.h"
#include "support/HeadlessApp.h"
#include "tovaro/FakeApplicationSetting.h"
#include "tovaro/TovaroAtlasDefinition.h"
#include "tovaro/TovaroFukidashiAtlasDefinition.h"
#include "tovaro/TovaroSleepAtlasDefinition.h"

namespace tovaro {
namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::resetForTest(); }
    void TearDown() override { Platform::resetForTest(); }
};

// Runs f and returns the message of the rt::Error it throws. When nothing is thrown the fixed text
// comes back, so a comparison fails with a readable value; exceptions of other types pass through
// to the test.
template <class F>
std::string messageOf(F&& f) {
    try {
        f();
    } catch (const rt::Error& e) {
        return e.message();
    }
    return "(no error)";
}

TEST_F(PlatformTest, BeforeInitTheInstanceAndTheSettingFail) {
    EXPECT_EQ(messageOf([] { Platform::instance(); }), "initメソッドで初期化を行ってください");
    EXPECT_EQ(messageOf([] { Platform::appliSetting(); }), "initメソッドで初期化を行ってください");
}

TEST_F(PlatformTest, DirectConstructionFails) {
    EXPECT_EQ(messageOf([] { Platform p; }), "Platformはsingletonです");
    EXPECT_THROW(Platform{}, rt::IllegalOperationError);
}

// The second init returns the existing instance and drops all three of its arguments: the settings
// stay those of "A", and neither "x" nor "y" replaces a font name.
TEST_F(PlatformTest, TheFirstInitWinsAndLaterOnesChangeNothing) {
    auto first = std::make_shared<test::FakeApplicationSetting>("A");
    auto second = std::make_shared<test::FakeApplicationSetting>("B");
    Platform& p = Platform::init(first, "level_font", "standard_font");
    Platform& again = Platform::init(second, "x", "y");
    EXPECT_EQ(&p, &again);
    EXPECT_EQ(&Platform::instance(), &p);
    EXPECT_EQ(&Platform::appliSetting(), first.get());
    EXPECT_EQ(Platform::appliSetting().id(), "A");
    EXPECT_EQ(Platform::levelScoreFontName(), "level_font");
    EXPECT_EQ(Platform::standardFontName(), "standard_font");
}

// The switches can be used before init. Auto-save is turned off first so that an init restoring
// its default of true would be caught; NaN stands for a fetch time that has not been set.
TEST_F(PlatformTest, SwitchesKeepTheirValuesThroughInit) {
    EXPECT_FALSE(Platform::isDevelopment());
    EXPECT_TRUE(Platform::autoSave());
    EXPECT_TRUE(std::isnan(Platform::lastFecthInfomationTime()));
    Platform::setAutoSave(false);
    Platform::init(std::make_shared<test::FakeApplicationSetting>(), "l", "s");
    EXPECT_FALSE(Platform::autoSave());
    Platform::setupDevelopment();
    EXPECT_TRUE(Platform::isDevelopment());
}

TEST_F(PlatformTest, InitWithErrorEventsStoresTheRecordOnly) {
    auto setting = std::make_shared<test::FakeApplicationSetting>();
    ApplicationSetting::UncaughtErrorEvents events;
    Platform::init(setting, "l", "s", &events);
    EXPECT_EQ(Platform::instance().globalErrorHandler(), nullptr);
}

TEST_F(PlatformTest, AtlasDefinitionsNameThePlatformAtlases) {
    EXPECT_EQ(Platform::tovaroAtlasDefinition()->id(), "TovaroUi");
    EXPECT_EQ(Platform::tovaroFukidashiAtlasDefinition()->id(), "TovaroFukidashi");
    // Two calls must return the same definition object, not two equal ones.
    EXPECT_EQ(Platform::tovaroAtlasDefinition(), Platform::tovaroAtlasDefinition());
    auto sleep = Platform::tovaroSleepAtlasDefinition();
    EXPECT_EQ(sleep->id(), "TovaroSleep");
    Platform::setTovaroSleepAtlasDefinition(nullptr);
    // The old definition was kept in a local before the setter cleared it, so this shows that it
    // is no longer the one handed out.
    EXPECT_NE(Platform::tovaroSleepAtlasDefinition(), sleep);
}

TEST_F(PlatformTest, ServerRootsAreValidatedWhenSet) {
    ServerRoots roots;
    // Plain http to a named host is refused, while the loopback address further down is accepted.
    // The refused call must leave the default root in place rather than a half-applied record.
    roots.apiRoot = "http://api.tovaro.example/";
    EXPECT_THROW(Platform::setServerRoots(roots), rt::ArgumentError);
    EXPECT_EQ(Platform::serverRoots().apiRoot, ServerRoots{}.apiRoot);
    roots.apiRoot = "http://127.0.0.1:4000/";
    Platform::setServerRoots(roots);
    EXPECT_EQ(Platform::serverRoots().apiRoot, "http://127.0.0.1:4000/");
}

TEST_F(PlatformTest, InitTakesTheServerRootsFromTheProgramsSettings) {
    rt::AppOptions options;
    options.settings[ServerRoots::KEY_API_ROOT] = "http://127.0.0.1:9123/";
    {
        // The app must exist before init, which reads the API root from its settings. The web root
        // has no entry there and keeps its default. The block ends this app before the next one is
        // made.
        rt::test::HeadlessApp app(options);
        Platform::init(std::make_shared<test::FakeApplicationSetting>(), "l", "s");
        EXPECT_EQ(Platform::serverRoots().apiRoot, "http://127.0.0.1:9123/");
        EXPECT_EQ(Platform::serverRoots().webRoot, ServerRoots{}.webRoot);
    }
    // The first init wins, so without this reset the second one would return the old instance and
    // never look at the bad address.
    Platform::resetForTest();
    options.settings[ServerRoots::KEY_API_ROOT] = "http://api.example/";
    rt::test::HeadlessApp app(options);
    EXPECT_THROW(Platform::init(std::make_shared<test::FakeApplicationSetting>(), "l", "s"), rt::ArgumentError);
    // An init that throws leaves no instance behind.
    EXPECT_THROW(Platform::instance(), rt::Error);
}

}  // namespace
}  // namespace tovaro
