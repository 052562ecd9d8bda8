/*
 * Checks how the framework starts and how it fits a 320 x 480 stage into windows of other shapes.
 * The viewport arithmetic is tested on its own first, then through a running headless app, where
 * init, the renderer and a resize must all agree on the same rectangle. The last test does without
 * the fixture because it needs a different window size from the start, so it also has to reset the
 * framework itself.
 */
#include "velvane/Velvane.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "VelvaneTestApp.h"

namespace velvane::test {
namespace {

struct ViewPortCase {
    int sw, sh;
    rt::Rectangle expected;
};

TEST(VelvaneViewPort, LetterboxesTheStageIntoTheScreen) {
    const ViewPortCase cases[] = {
        {640, 1136, {0, 88, 640, 960}},   // taller screen
        {750, 1334, {0, 104, 750, 1125}},
        {768, 1024, {43, 0, 682, 1024}},  // wider screen, both truncated
        {640, 960, {0, 0, 640, 960}},     // the stage's own ratio
        {1280, 720, {400, 0, 480, 720}},
    };
    for (const auto& c : cases) {
        // The smaller of the two scales wins, and the size is truncated before it is centred. For
        // 768 x 1024 the scale is 1024 / 480, the width 682.67 becomes 682, and the offset is (768
        // - 682) / 2 = 43.
        EXPECT_EQ(Velvane::fitViewPort(c.sw, c.sh, 320, 480), c.expected) << c.sw << " x " << c.sh;
    }
}

TEST(VelvaneStatic, RefusesConstruction) {
    try {
        Velvane v;
        FAIL() << "constructed";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "インスタンスは作成できません");
    }
}

class VelvaneInitTest : public VelvaneTestApp {};

TEST_F(VelvaneInitTest, CallbackRunsOnceWithLayersAndLoopReady) {
    // No frame has been stepped yet, so the callback ran during init in SetUp.
    EXPECT_EQ(callbackRuns, 1);
    EXPECT_EQ(Velvane::stageWidth(), 320u);
    EXPECT_EQ(Velvane::stageHeight(), 480u);
    EXPECT_EQ(Velvane::nativeStage(), &headless->stage());
    EXPECT_EQ(headless->stage().stageWidth(), 320);
    EXPECT_EQ(headless->stage().color(), 0x000000u);

    DirectorSprite& r = root();
    EXPECT_EQ(Director::stage(), &headless->stage());
    ASSERT_EQ(r.numChildren(), 5);
    // Child order is drawing order, so a later index covers an earlier one.
    EXPECT_EQ(r.getChildAt(0), r.bottomContainer());
    EXPECT_EQ(r.getChildAt(1), r.sceneContainer());
    EXPECT_EQ(r.getChildAt(2), r.topContainer());
    EXPECT_EQ(r.getChildAt(3), r.systemTopContainer(velvane_internal));
    EXPECT_EQ(r.getChildAt(4), r.adContainer(velvane_internal));
    EXPECT_EQ(director().topContainer(), r.topContainer());
    EXPECT_TRUE(director().isRunningUpdate());

    auto zero = director().getWithPriority(0);
    ASSERT_EQ(zero.size(), 2u);
    EXPECT_EQ(zero[0].get(), static_cast<Actor*>(&r));
    EXPECT_EQ(zero[1].get(), static_cast<Actor*>(&DelayedFunctionCaller::instance()));

    step(3);
    EXPECT_EQ(callbackRuns, 1);
    EXPECT_EQ(director().frame(), 3);
}

TEST_F(VelvaneInitTest, RendererGetsTheViewPortAndTheStageSize) {
    rt::Renderer* renderer = headless->app().renderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->viewPort(), (rt::Rectangle{0, 0, 640, 960}));
    EXPECT_EQ(Velvane::viewPort(), renderer->viewPort());
    EXPECT_DOUBLE_EQ(renderer->contentScaleFactor(), 2);
    EXPECT_EQ(Velvane::toNativeX(10), 20);
    // The window is exactly twice the stage, so there is no offset to add. A negative coordinate
    // is scaled like any other and not clamped to the stage.
    EXPECT_EQ(Velvane::toNativeY(-3), -6);
}

TEST_F(VelvaneInitTest, ResizedWindowKeepsTheStageLetterboxed) {
    headless->app().sigResize().dispatch(768, 1024);
    EXPECT_EQ(Velvane::viewPort(), (rt::Rectangle{43, 0, 682, 1024}));
    EXPECT_EQ(headless->app().renderer()->viewPort(), Velvane::viewPort());
}

TEST(VelvaneLetterbox, WiderWindowCentresTheStage) {
    rt::AppOptions options;
    options.windowWidth = 768;
    options.windowHeight = 1024;
    rt::test::HeadlessApp h(options);
    // Starting values that init cannot produce, so a callback that never ran fails the checks
    // below.
    int layers = -1;
    size_t actors = 0;
    Velvane::init(h.stage(), 320, 480, [&] {
        layers = Director::instance().directorSprite()->numChildren();
        actors = Director::instance().getWithPriority(0).size();
    });
    EXPECT_EQ(layers, 5);
    EXPECT_EQ(actors, 2u);
    EXPECT_EQ(Velvane::viewPort(), (rt::Rectangle{43, 0, 682, 1024}));
    // The stage's left edge lands at the viewport's offset, not at the window's edge.
    EXPECT_EQ(Velvane::toNativeX(0), 43);
    // The bands outside the viewport stay black.
    EXPECT_EQ(h.pixel(10, 500), 0x000000u);
    // Has to happen while the app still exists, in the same order as the fixture's TearDown.
    Velvane::resetForTest();
}

}  // namespace
}  // namespace velvane::test
