/*
 * Checks that the sound screen's two switches mirror the user data and that tapping them reaches
 * the data, the sound manager and the video advert volume together. The first test opens the
 * screen on a changed record and expects no side effects; the second taps the switches, sends the
 * app to the background to save, and relaunches to find the same state applied without opening the
 * screen.
 */
#include "purrloft/scenes/etc/SoundSettingScene.h"

#include <gtest/gtest.h>

#include "purrloft/scenes/etc/EtcTestApp.h"
#include "runtime/native/AdVolumeExtension.h"

namespace purrloft::test {
namespace {

constexpr const char* ANDROID = "Linux; Android 14";

class SoundSettingSceneTest : public EtcTestApp {
protected:
    // Uses EXPECT with an explicit null return because ASSERT macros work only in functions
    // returning void.
    std::shared_ptr<SoundSettingScene> open() {
        auto menu = openMenu();
        EXPECT_TRUE(menu);
        if (!menu) return nullptr;
        choose(*menu, "sound");
        return shown<SoundSettingScene>();
    }
    velvane::XSoundManager& sound() { return velvane::XSoundManager::instance(); }
};

TEST_F(SoundSettingSceneTest, TheSwitchesStartFromTheRecordWithoutChangingAnything) {
    launchOn(ANDROID);
    ud().enableBgm = false;
    // Puts the volume to a known value after the launch. Had filling in the switches acted like a
    // tap, music being off would have driven it to 0.
    rt::native::AdVolumeExtension::resetForTest();
    const size_t sounds = pushSounds();
    auto scene = open();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->toggleBgm()->isSelected());
    EXPECT_TRUE(scene->toggleSe()->isSelected());
    EXPECT_FALSE(scene->list()->isSelectable());
    EXPECT_EQ(scene->list()->dataProvider()->getItemAt(0).label, "BGM");
    EXPECT_EQ(scene->list()->dataProvider()->getItemAt(1).label, "SE");
    EXPECT_EQ(scene->list()->getBounds(scene.get()), (rt::Rectangle{0, 20, 320, 410}));
    // Only the menu's own push sound; the video volume was not touched.
    EXPECT_EQ(pushSounds(), sounds + 1);
    EXPECT_EQ(rt::native::AdVolumeExtension::volume(), 1);
    EXPECT_FALSE(ud().enableBgm);
    shot("SoundSettingScene");
}

TEST_F(SoundSettingSceneTest, TheMusicSwitchMutesTheMusicAndTheVideoAdvertsAndBothPersist) {
    launchOn(ANDROID);
    auto scene = open();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->toggleBgm()->isSelected());
    // Taken after the screen is open, so the menu's own tap sound is left out and the two music
    // taps give exactly 2.
    const size_t sounds = pushSounds();
    tapOn(scene->toggleBgm());
    EXPECT_FALSE(ud().enableBgm);
    EXPECT_TRUE(sound().muteBgm());
    EXPECT_EQ(rt::native::AdVolumeExtension::volume(), 0);
    tapOn(scene->toggleBgm());
    EXPECT_TRUE(ud().enableBgm);
    EXPECT_FALSE(sound().muteBgm());
    EXPECT_EQ(rt::native::AdVolumeExtension::volume(), 1);
    EXPECT_EQ(pushSounds(), sounds + 2);

    // The effects: off still sounds this once; on again sounds nothing (it was muted).
    tapOn(scene->toggleSe());
    EXPECT_FALSE(ud().enableSe);
    EXPECT_TRUE(sound().muteSe());
    // Does two jobs: the tap's sound still starts a voice, the newest one, but at volume 0; and it
    // leaves the music off again, which is the state expected after the relaunch.
    tapOn(scene->toggleBgm());
    EXPECT_EQ(audio->voices().back().volume, 0) << "effects are muted";

    // Saved with the game's next save (the app going to the background), found at the next start.
    headless->app().deactivate();
    launch(DebugSettingHolder::RELEASE, ANDROID);
    EXPECT_FALSE(ud().enableBgm);
    EXPECT_FALSE(ud().enableSe);
    EXPECT_TRUE(sound().muteBgm());
    EXPECT_TRUE(sound().muteSe());
    EXPECT_EQ(rt::native::AdVolumeExtension::volume(), 0);
}

}  // namespace
}  // namespace purrloft::test
