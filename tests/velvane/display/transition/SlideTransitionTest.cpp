#include "velvane/display/transition/SlideTransition.h"

#include <gtest/gtest.h>

#include "velvane/display/transition/SceneTransitionFactory.h"
#include "../../VelvaneTestApp.h"

namespace velvane::test {
namespace {

// Frames of 1/16 s with the game's 1 s cap keep the pass arithmetic exact.
constexpr double MS = 62.5;

class SlideTransitionTest : public VelvaneTestApp {
protected:
    void SetUp() override {
        VelvaneTestApp::SetUp();
        Director::setMaxFrameGap(1);
        a = scene("A");
        director().run(a);
        step(1, MS);
        log.clear();
        logSwitchSignals();
    }
    void pass() { step(1, MS); }
    bool inLayer(const ScenePtr& s) { return s->parent() == root().sceneContainer().get(); }
    std::shared_ptr<LogScene> a;
};

TEST_F(SlideTransitionTest, PushSlidesToTheLeftPassByPass) {
    auto b = scene("B");
    director().pushScene(b, SceneTransitionFactory::createSlideToLeft(0.3));
    EXPECT_EQ(log, (Log{"1 A:deactivate"}));

    pass();  // 2: the switch is carried out, the transition prepares
    EXPECT_EQ(director().runningScene(), b);
    EXPECT_EQ(b->x(), 320);
    EXPECT_FALSE(inLayer(b));
    ASSERT_EQ(root().sceneContainer()->numChildren(), 2);
    EXPECT_NE(std::dynamic_pointer_cast<SlideTransition>(root().sceneContainer()->getChildAt(1)), nullptr);

    pass();  // 3: start, the incoming scene is initialized and put beneath the outgoing one
    EXPECT_EQ(log, (Log{"1 A:deactivate", "3 start", "3 B:initialize"}));
    EXPECT_EQ(root().sceneContainer()->getChildIndex(b.get()), 0);
    EXPECT_EQ(root().sceneContainer()->getChildIndex(a.get()), 1);

    pass();  // 4: the movement starts
    EXPECT_EQ(a->x(), 0);
    pass();
    EXPECT_NEAR(a->x(), -320 * 0.0625 / 0.3, 1e-9);
    EXPECT_NEAR(b->x(), 320 - 320 * 0.0625 / 0.3, 1e-9);

    for (int p = 6; p <= 11; ++p) pass();
    EXPECT_EQ(a->x(), -320);
    EXPECT_EQ(b->x(), 0);
    EXPECT_FALSE(b->isActive());
    EXPECT_TRUE(inLayer(a));

    pass();  // 12: the 0.4 s sleep has run out
    EXPECT_EQ(log, (Log{"1 A:deactivate", "3 start", "3 B:initialize", "12 B:activate", "12 complete"}));
    EXPECT_TRUE(b->isActive());
    EXPECT_FALSE(inLayer(a));
    EXPECT_FALSE(a->isDisposed());
    EXPECT_EQ(root().sceneContainer()->numChildren(), 1);
}

TEST_F(SlideTransitionTest, PopSlidesBackFromWhereThePushLeftTheScene) {
    auto b = scene("B");
    director().pushScene(b, SceneTransitionFactory::createSlideToLeft(0.3));
    step(12, MS);
    log.clear();
    director().popScene(SceneTransitionFactory::createSlideToRight(0.3));
    pass();  // 14: the slide's preparation puts A where the push left it
    EXPECT_EQ(a->x(), -320);
    step(9, MS);  // 15..23
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(b->x(), 320);
    EXPECT_TRUE(inLayer(b));
    pass();  // 24
    EXPECT_EQ(log, (Log{"13 B:deactivate", "15 start", "15 A:initialize", "24 A:activate", "24 complete",
                        "24 B:dispose"}));
    EXPECT_TRUE(b->isDisposed());
}

}  // namespace
}  // namespace velvane::test
