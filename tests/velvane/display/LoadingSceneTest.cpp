/*
 * Runs a loading scene that shows a picture, waits about 0.3 s and then calls a factory for its
 * successor. The factory runs once, and on a later frame the successor takes over and the loading
 * scene is disposed. Being unstackable, it leaves nothing on the stack.
 */
#include "velvane/display/LoadingScene.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "../VelvaneTestApp.h"

namespace velvane::test {
namespace {

class LoadingSceneTest : public VelvaneTestApp {};

TEST_F(LoadingSceneTest, BuildsTheNextSceneAfterItsWaitAndReplacesItselfOnAnEmptyStack) {
    auto picture = std::make_shared<rt::Quad>(320, 480, 0);
    int built = 0;
    std::shared_ptr<LogScene> next;
    auto loading = make<LoadingScene>(picture, [&]() -> ScenePtr {
        ++built;
        next = scene("Next");
        return next;
    });
    EXPECT_EQ(loading->numChildren(), 1);
    EXPECT_EQ(loading->getChildAt(0), picture);
    EXPECT_FALSE(loading->isStackable());

    director().run(loading);
    step(7);  // 0.28 s on the stage
    EXPECT_EQ(built, 0);
    step(2);
    EXPECT_EQ(built, 1);
    // Building and replacing are separate steps, so one more frame is needed before the new scene
    // is the running one.
    step();
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_TRUE(loading->isDisposed());
    EXPECT_TRUE(director().stackScenes().empty());
    EXPECT_EQ(director().currentSceneAsStr(), "[object LogScene]");
    step(30);
    EXPECT_EQ(built, 1);
}

}  // namespace
}  // namespace velvane::test
