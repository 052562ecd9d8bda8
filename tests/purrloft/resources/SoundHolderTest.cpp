#include "purrloft/resources/SoundHolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "runtime/sound/Sound.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "velvane/development/Console.h"

namespace purrloft {
namespace {

class SoundHolderTest : public ::testing::Test {
protected:
    void TearDown() override { SoundHolder::resetForTest(); }
    rt::test::HeadlessApp h;
};

TEST_F(SoundHolderTest, MusicAndTheRentEffectAreNewObjectsAtEveryCall) {
    // The bounds are in seconds while length() is in milliseconds, hence the factor of 1000 below:
    // 8 and 30 become 8000 and 30000.
    const struct {
        std::function<SoundHolder::SoundPtr()> make;
        const char* name;
        double minSeconds, maxSeconds;
    } rows[] = {
        {SoundHolder::createMainBgm, "bgm_main", 8, 30},       {SoundHolder::createKurageBgm, "bgm_kurage", 8, 30},
        {SoundHolder::createFeverBgm, "bgm_fever", 4, 30},     {SoundHolder::createEndingBgm, "bgm_ending", 8, 40},
        {SoundHolder::createGetRentSe, "se_get_rent", 0.1, 1.5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Both objects are alive at once, so different pointers cannot come from a reused address.
        const auto a = r.make(), b = r.make();
        ASSERT_NE(a, nullptr);
        EXPECT_NE(a, b);
        EXPECT_EQ(a->name(), r.name);
        EXPECT_EQ(a->volume(), 1);
        EXPECT_GE(a->sound()->length(), r.minSeconds * 1000);
        EXPECT_LE(a->sound()->length(), r.maxSeconds * 1000);
    }
}

TEST_F(SoundHolderTest, ButtonAndLevelUpEffectsAreOneSharedObjectEach) {
    const struct {
        std::function<SoundHolder::SoundPtr()> get;
        const char* name;
    } rows[] = {{SoundHolder::getLvupSe, "se_lvup"},
                {SoundHolder::getPushButton, "se_push_button"},
                {SoundHolder::getPushButtonStrong, "se_push_button_strong"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto first = r.get();
        // Compares pointers, so an equal but separate sound would fail.
        EXPECT_EQ(r.get(), first);
        EXPECT_EQ(first->name(), r.name);
        EXPECT_EQ(first->volume(), 1);
        EXPECT_LT(first->sound()->length(), 1500);
    }
    EXPECT_NE(SoundHolder::getPushButton(), SoundHolder::getPushButtonStrong());
}

TEST_F(SoundHolderTest, EachEmbeddedSoundIsAGeneratedFileDecodedAfresh) {
    EXPECT_EQ(SoundHolder::mainMp3().name(), "sounds/bgm_main.mp3");
    EXPECT_EQ(SoundHolder::sysNextmessageMp3().name(), "sounds/se_nextmessage.mp3");
    // create() returns a std::any, and the cast must name the exact stored type, const included,
    // or it throws bad_any_cast.
    const auto a = std::any_cast<std::shared_ptr<const rt::Sound>>(SoundHolder::kiranMp3().create());
    const auto b = std::any_cast<std::shared_ptr<const rt::Sound>>(SoundHolder::kiranMp3().create());
    EXPECT_NE(a, b);
    EXPECT_GT(a->frameCount(), 0u);
}

// Does not use the fixture, because its app would start with default options, and the asset folder
// must be chosen when the app is built. The folder is declared before the app and therefore
// outlives it.
TEST(SoundHolderFaultTest, AMissingOrDamagedSoundPlaysSilenceAndIsReportedOnce) {
    rt::test::TempDir assets;
    std::filesystem::create_directories(assets.file("sounds"));
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // the app starts.
    std::ofstream(assets.file("sounds/bgm_main.mp3")) << "not an mp3 at all";
    std::filesystem::copy_file(std::string(PURRLOFT_BUILD_ASSET_DIR) + "/sounds/se_kiran.mp3",
                               assets.file("sounds/se_kiran.mp3"));
    rt::AppOptions options;
    options.assetsDir = assets.path();
    rt::test::HeadlessApp h(options);
    std::vector<std::string> warnings;
    velvane::Console::setOutputForTest([&](const std::string& line) {
        // Other console lines are ignored, so unrelated output cannot change the count.
        if (line.find("stays silent") != std::string::npos) warnings.push_back(line);
    });
    const std::function<SoundHolder::SoundPtr()> broken[] = {SoundHolder::createMainBgm, SoundHolder::createKurageBgm,
                                                             SoundHolder::getPushButton};
    // Two rounds over three sounds make six calls, yet only three warnings may appear: the second
    // round must play silence without warning again.
    for (int round = 0; round < 2; ++round) {
        for (const auto& make : broken) {
            const auto sound = make();
            ASSERT_TRUE(sound && sound->sound());
            EXPECT_EQ(sound->sound()->length(), 1000);
            // ASSERT ends the test at the first non-zero sample instead of logging a failure for
            // each one.
            for (int16_t sample : sound->sound()->samples()) ASSERT_EQ(sample, 0);
        }
    }
    EXPECT_EQ(warnings.size(), 3u);  // damaged, missing, missing: each once
    EXPECT_GT(SoundHolder::createGetRentSe()->sound()->length(), 100);  // the others play as ever
    // The callback refers to the local warnings vector, so it must be removed before that vector
    // goes out of scope.
    velvane::Console::setOutputForTest(nullptr);
    SoundHolder::resetForTest();
}

}  // namespace
}  // namespace purrloft
