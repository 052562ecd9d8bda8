/*
 * Exercises the static loading indicator: a counted show and hide pair that lays a dark veil and a
 * turning icon over the stage and switches the back key off. The count, the icon and the veil are
 * shared by the whole process, so the fixture resets them after each test. Several tests also
 * bring in the director's scenes and the dialogs, because those share the back key and the stage
 * with the indicator.
 */
#include "tovaro/display/LoadingIcon.h"

#include <gtest/gtest.h>

#include <numbers>

#include "runtime/base/Error.h"
#include "runtime/display/Stage.h"
#include "tovaro/TovaroTestApp.h"
#include "velvane/DirectorSprite.h"
#include "velvane/display/Scene.h"
#include "velvane/display/dialog/AlertDialogWindow.h"
#include "velvane/display/dialog/DialogUtil.h"

namespace tovaro {
namespace {

class LoadingIconTest : public test::TovaroTestApp {
protected:
    // Dialog and indicator state is static and would leak into the next test. Both are reset
    // before the base TearDown, while the app and its stage are still there.
    void TearDown() override {
        velvane::DialogUtil::resetForTest();
        LoadingIcon::resetForTest();
        TovaroTestApp::TearDown();
    }
    int childrenOfStage() { return stage().numChildren(); }
};

TEST_F(LoadingIconTest, ShowShowHideKeepsItUpAndABalancingHideTakesItDown) {
    const int before = childrenOfStage();
    LoadingIcon::show();
    ASSERT_NE(LoadingIcon::icon(), nullptr);
    ASSERT_NE(LoadingIcon::darkRect(), nullptr);
    // Own references, so the two objects can still be examined after hide has dropped them.
    auto icon = LoadingIcon::icon();
    auto veil = LoadingIcon::darkRect();
    // Two children come with the first show, the veil and the icon. The second show only raises
    // the count to 2, so it takes two hides to bring the stage back to its former number of
    // children.
    EXPECT_EQ(childrenOfStage(), before + 2);
    EXPECT_TRUE(director().disableBackKey());
    LoadingIcon::show();
    EXPECT_EQ(childrenOfStage(), before + 2);
    EXPECT_EQ(LoadingIcon::numConnection(), 2);

    LoadingIcon::hide();
    EXPECT_EQ(LoadingIcon::numConnection(), 1);
    EXPECT_EQ(LoadingIcon::icon(), icon);
    EXPECT_EQ(veil->stage(), &stage());
    EXPECT_TRUE(director().disableBackKey());

    LoadingIcon::hide();
    EXPECT_EQ(LoadingIcon::numConnection(), 0);
    EXPECT_EQ(icon->parent(), nullptr);
    EXPECT_EQ(veil->parent(), nullptr);
    EXPECT_EQ(childrenOfStage(), before);
    EXPECT_FALSE(director().disableBackKey());

    // A surplus hide stops at 0. Were the count to fall to -1, the next show would end at 0
    // instead of the 1 expected here.
    LoadingIcon::hide();
    EXPECT_EQ(LoadingIcon::numConnection(), 0);
    EXPECT_EQ(childrenOfStage(), before);
    EXPECT_FALSE(director().disableBackKey());
    LoadingIcon::show();
    EXPECT_EQ(LoadingIcon::numConnection(), 1);
}

TEST_F(LoadingIconTest, VeilLiesAboveTheDisplayRootAndTakesEveryTouch) {
    LoadingIcon::show();
    const auto& veil = *LoadingIcon::darkRect();
    // The veil must be higher in the child order than the director's sprite, which carries the
    // scenes, or touches would reach them first. The icon sits directly on top of it.
    EXPECT_GT(stage().getChildIndex(&veil), stage().getChildIndex(director().directorSprite()));
    EXPECT_EQ(stage().getChildIndex(LoadingIcon::icon().get()), stage().getChildIndex(&veil) + 1);
    EXPECT_EQ(veil.width(), 320);
    EXPECT_EQ(veil.height(), 480);
    EXPECT_EQ(veil.color(), 0x000000u);
    EXPECT_DOUBLE_EQ(veil.alpha(), 0.4);
    EXPECT_EQ(LoadingIcon::icon()->name(), "LoadingIcon");
    EXPECT_EQ(LoadingIcon::icon()->x(), 160);
    EXPECT_EQ(LoadingIcon::icon()->y(), 240);

    auto target = std::make_shared<rt::Quad>(320, 480);
    // The target fills the screen but lies inside the director's tree, hence under the veil.
    director().topContainer()->addChild(target);
    int touches = 0;
    target->addEventListener(rt::Event::TOUCH, [&](rt::Event&) { ++touches; });
    headless->tap(10, 10);
    EXPECT_EQ(touches, 0);
    LoadingIcon::hide();
    headless->tap(10, 10);
    // One tap delivers two TOUCH events, for its start and its end. The earlier tap under the veil
    // added none.
    EXPECT_EQ(touches, 2);
}

TEST_F(LoadingIconTest, BackKeyDoesNothingWhileItShows) {
    struct S : velvane::Scene {
        void initDisplay() override {}
    };
    director().run(velvane::make<S>());
    director().pushScene(velvane::make<S>());
    headless->stepFrames(30);
    // stackScenes holds the covered scenes without the running one, so two scenes give a size of 1
    // and a completed pop gives 0.
    ASSERT_EQ(director().stackScenes().size(), 1u);
    LoadingIcon::show();
    headless->pressBack();
    headless->stepFrames(30);
    EXPECT_EQ(director().stackScenes().size(), 1u);
    LoadingIcon::hide();
    headless->pressBack();
    headless->stepFrames(30);
    EXPECT_EQ(director().stackScenes().size(), 0u);
}

// The dialog and the indicator both hold the back key off, and whichever ends first must not
// release it for the other. The first half closes the dialog first, the second half hides the
// indicator first.
TEST_F(LoadingIconTest, AClosingDialogLeavesTheBackKeyOffWhileTheIndicatorShows) {
    LoadingIcon::show();
    velvane::DialogUtil::alert("エラー", "");
    headless->advanceSeconds(0.3);
    auto window = std::dynamic_pointer_cast<velvane::AlertDialogWindow>(velvane::DialogUtil::currentDialog()->window());
    const auto& ok = window->okButton();
    // The button's centre in stage coordinates, since tap takes a stage position and the button is
    // nested in the window.
    const rt::Point p = ok->localToGlobal({ok->buttonWidth() / 2, ok->buttonHeight() / 2});
    headless->tap(p.x, p.y);
    headless->advanceSeconds(0.3);
    EXPECT_FALSE(velvane::DialogUtil::showing());
    EXPECT_TRUE(director().disableBackKey());
    LoadingIcon::hide();
    EXPECT_FALSE(director().disableBackKey());

    velvane::DialogUtil::alert("エラー", "");
    LoadingIcon::show();
    LoadingIcon::hide();
    EXPECT_TRUE(director().disableBackKey());
}

TEST_F(LoadingIconTest, AVeilLeftByHideWithoutRemovalGoesAtTheNextShow) {
    LoadingIcon::show();
    auto leftover = LoadingIcon::darkRect();
    // With false the count still drops, but the veil stays on the stage. The next show has to
    // clear it before adding its own, or two veils would darken the screen and one would be left
    // behind.
    LoadingIcon::hide(false);
    EXPECT_EQ(leftover->stage(), &stage());
    LoadingIcon::show();
    EXPECT_EQ(leftover->parent(), nullptr);
    EXPECT_NE(LoadingIcon::darkRect(), leftover);
    LoadingIcon::hide();
    for (const auto& child : stage().children()) EXPECT_NE(child, leftover);
}

// Rotation goes in steps of 45 degrees with a rest between: the first turn is done after frame 1,
// nothing moves up to frame 5, and the second turn is complete by frame 7.
TEST_F(LoadingIconTest, IconTurnsAnEighthThenSleeps) {
    LoadingIcon::show();
    const auto icon = LoadingIcon::icon();
    const double start = icon->rotation();
    headless->stepFrame(40);
    EXPECT_NEAR(icon->rotation() - start, std::numbers::pi / 4, 1e-9);
    headless->stepFrames(4, 40);
    EXPECT_NEAR(icon->rotation() - start, std::numbers::pi / 4, 1e-9);
    headless->stepFrames(2, 40);
    EXPECT_NEAR(icon->rotation() - start, std::numbers::pi / 2, 1e-9);
}

TEST_F(LoadingIconTest, CannotBeConstructed) {
    try {
        LoadingIcon l;
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_EQ(e.message(), "インスタンスは作成できません");
    }
}

}  // namespace
}  // namespace tovaro
