/*
 * Runs the introduction scene inside a headless app and checks what it shows and what it gives
 * back. The first test pushes the scene, reads its clips, covers and uncovers it with another
 * scene, then pops it and expects the clips and their atlas to be gone. The second replaces the
 * browser opener with a recorder and taps the scene's button. Scene changes take effect through
 * step(), so each push or pop is followed by one before anything is checked.
 */
#include "tovaro/intro/IntroduceScene.h"

#include <gtest/gtest.h>

#include "runtime/app/SystemBrowser.h"
#include "tovaro/PlatformSceneTestApp.h"
#include "velvane/Director.h"
#include "velvane/display/texture/TextureManager.h"

namespace tovaro::test {
namespace {

class IntroduceSceneTest : public PlatformSceneTestApp {
protected:
    void TearDown() override {
        // The opener is shared by the whole process and, after the button test, still holds a
        // reference to that test's local vector. It has to be cleared before another test could
        // call it.
        rt::SystemBrowser::setOpenerForTest(nullptr);
        PlatformSceneTestApp::TearDown();
    }
};

TEST_F(IntroduceSceneTest, FourCharactersAtTwiceTheirSizeMadeOnceAndTheAtlasGoesWithTheScene) {
    auto first = runPlain();
    auto scene = velvane::make<IntroduceScene>();
    director().pushScene(scene);
    step(2);
    auto& textures = velvane::TextureManager::instance();
    EXPECT_TRUE(textures.isLoaded("CharaIntro"));
    ASSERT_EQ(scene->clips().size(), 4u);
    // Clip name, x, y and whether it loops, in the order the scene holds its clips. Only the last
    // clip plays without looping.
    const std::vector<std::tuple<std::string, double, double, bool>> expected = {
        {"komori", 97, 50, true}, {"drum", 104, 83, true}, {"mora", 55, 137, true}, {"mokopi_tehehe", 123, 141, false}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, x, y, loop] = expected[i];
        const auto& clip = scene->clips()[i];
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->x(), x);
        EXPECT_EQ(clip->y(), y);
        EXPECT_EQ(clip->scaleX(), 2);
        EXPECT_EQ(clip->loop(), loop);
        EXPECT_GT(clip->numFrames(), 1);
    }
    headless->advanceSeconds(0.5);
    screenshot("IntroduceScene");
    EXPECT_NE(overlays->fieldWithText(IntroduceScene::MESSAGE), nullptr);

    // Covered and shown again: the same four clips.
    director().pushScene(velvane::make<PlainScene>());
    step(2);
    director().popScene();
    step(2);
    EXPECT_EQ(scene->clips().size(), 4u);
    size_t clipChildren = 0;
    // Counts the display children as well as clips(), since a second set added on return could
    // leave duplicates on screen while the list still held four.
    for (int i = 0; i < scene->numChildren(); ++i)
        if (std::dynamic_pointer_cast<velvane::XFrameClip>(scene->getChildAt(i))) ++clipChildren;
    EXPECT_EQ(clipChildren, 4u);

    director().popScene();
    step(20);
    EXPECT_EQ(director().runningScene(), first);
    // The local shared pointer keeps the scene object alive after the pop, so its emptied clip
    // list can still be read here.
    EXPECT_TRUE(scene->clips().empty());
    EXPECT_FALSE(textures.isLoaded("CharaIntro"));
    EXPECT_FALSE(textures.hasDefinition("CharaIntro"));
}

TEST_F(IntroduceSceneTest, TheButtonOpensTheFranchisesIntroPage) {
    std::vector<std::string> opened;
    rt::SystemBrowser::setOpenerForTest([&](const std::string& url) { opened.push_back(url); });
    runPlain();
    auto scene = velvane::make<IntroduceScene>();
    director().pushScene(scene);
    step(2);
    auto button = scene->getChildByName("webto");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->x(), 43);
    EXPECT_EQ(button->y(), 377);
    // The tap lands at (63, 387), a little inside the button's corner at (43, 377).
    headless->tap(button->x() + 20, button->y() + 10);
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(IntroduceScene::DEFAULT_SITE) + "intro/"}));
}

}  // namespace
}  // namespace tovaro::test
