/*
 * Pauses a running scene through the director and checks the view laid over it, then leaves the
 * pause by either of its two buttons. Resuming continues the same scene, while the title button
 * builds a fresh title scene by way of a loading scene. The pause target is handed over as a
 * SceneClass, so the title does not exist until it is needed, which titlesMade confirms by
 * counting constructions.
 */
#include "tovaro/display/PauseView.h"

#include <gtest/gtest.h>

#include "tovaro/PlatformSceneTestApp.h"
#include "tovaro/ad/LoadingSceneWithAd.h"
#include "velvane/Director.h"
#include "velvane/DirectorSprite.h"
#include "velvane/display/texture/TextureManager.h"
#include "velvane/native_stage/XStaticStageText.h"

namespace tovaro::test {
namespace {

int titlesMade = 0;

class TitleScene : public velvane::Scene {
public:
    TitleScene() { ++titlesMade; }

protected:
    void initDisplay() override {}
};

class PauseViewTest : public PlatformSceneTestApp {
protected:
    void SetUp() override {
        PlatformSceneTestApp::SetUp();
        // The counter is a global, so it has to start from 0 in each test.
        titlesMade = 0;
    }
    // Finds the view by its type in the director's system layer and gives null when none is up.
    // The layer owns it: the pointer must not be kept across a resume, so the tests call this
    // afresh.
    PauseView* view() {
        auto layer = director().systemTopContainer(velvane::velvane_internal);
        for (int i = 0; i < layer->numChildren(); ++i)
            if (auto* v = dynamic_cast<PauseView*>(layer->getChildAt(i).get())) return v;
        return nullptr;
    }
    void pause() { director().pauseGame(velvane::SceneClass::of<TitleScene>()); }
};

TEST_F(PauseViewTest, PauseStopsTheLoopHidesNativeTextsAndShowsTheView) {
    auto first = runPlain();
    auto text = std::make_shared<velvane::XStaticStageText>("本文", 14, 100, 30);
    first->addChild(text);
    step(2);
    ASSERT_NE(overlays->fieldWithText("本文"), nullptr);
    pause();
    EXPECT_TRUE(director().isPauseGame());
    EXPECT_FALSE(director().isRunningUpdate());
    // Native texts lie in the overlays, outside the display list, so the view cannot cover them
    // and the pause has to take them away.
    EXPECT_EQ(overlays->fieldWithText("本文"), nullptr);
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(velvane::TextureManager::instance().isLoaded("TovaroSleep"));
    EXPECT_EQ(view()->resumeButton()->x(), 102);
    EXPECT_EQ(view()->resumeButton()->y(), 286);
    EXPECT_EQ(view()->titleButton()->x(), 6);
    // The frame counter standing still over five steps shows that the loop is stopped although the
    // app keeps stepping.
    const int frame = director().frame();
    step(5);
    EXPECT_EQ(director().frame(), frame);
    headless->stepFrames(3);
    screenshot("PauseView");

    headless->tap(view()->resumeButton()->x() + 10, view()->resumeButton()->y() + 10);
    EXPECT_FALSE(director().isPauseGame());
    EXPECT_EQ(view(), nullptr);
    // The view's texture is held only for the duration of the pause.
    EXPECT_FALSE(velvane::TextureManager::instance().isLoaded("TovaroSleep"));
    step(2);
    EXPECT_GT(director().frame(), frame);
    EXPECT_NE(overlays->fieldWithText("本文"), nullptr);
}

TEST_F(PauseViewTest, TheAppsDeactivationAndActivationLeaveThePauseAlone) {
    runPlain();
    pause();
    // An activation normally restarts the loop. During a pause it must not, or the game would run
    // on behind the view.
    headless->app().deactivate();
    headless->app().activate();
    step(3);
    EXPECT_FALSE(director().isRunningUpdate());
    EXPECT_NE(view(), nullptr);
    // Still listening for the next deactivation: one after the resume stops the loop again.
    director().resumeGame();
    EXPECT_TRUE(director().isRunningUpdate());
    headless->app().deactivate();
    EXPECT_FALSE(director().isRunningUpdate());
    headless->app().activate();
    EXPECT_TRUE(director().isRunningUpdate());
}

TEST_F(PauseViewTest, TheTitleButtonRestartsFromTheTitleScene) {
    runPlain();
    bool lateCall = false;
    // A delayed call pending from the abandoned game, which the restart must discard.
    director().delayFunc([&] { lateCall = true; }, 0.5);
    pause();
    headless->tap(view()->titleButton()->x() + 10, view()->titleButton()->y() + 10);
    EXPECT_TRUE(director().isRunningUpdate());
    step(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoadingSceneWithAd>(director().runningScene()));
    // The view stays over the first step of the change and goes in the second, when the loading
    // scene is already running beneath it.
    EXPECT_NE(view(), nullptr);
    step(1);
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(director().isPauseGame());
    step(20);
    EXPECT_TRUE(std::dynamic_pointer_cast<TitleScene>(director().runningScene()));
    EXPECT_EQ(titlesMade, 1);
    EXPECT_FALSE(lateCall);
}

}  // namespace
}  // namespace tovaro::test
