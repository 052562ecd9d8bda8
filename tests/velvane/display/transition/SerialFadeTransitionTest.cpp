/*
 * Steps a fade-out-in transition frame by frame and compares a log of frame numbers and scene
 * events. The old scene is covered by a stage-sized rectangle, swapped for the new one while
 * hidden, and then uncovered.
 */
#include "velvane/display/transition/SerialFadeTransition.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "../../VelvaneTestApp.h"

namespace velvane::test {
namespace {

constexpr double MS = 62.5;

class SerialFadeTransitionTest : public VelvaneTestApp {};

TEST_F(SerialFadeTransitionTest, CoversSwapsAndUncoversOnFrameTime) {
    Director::setMaxFrameGap(1);
    auto a = scene("A");
    director().run(a);
    step(1, MS);
    // Drops the entries from starting A, so the log begins with the replacement.
    log.clear();
    logSwitchSignals();

    auto b = scene("B");
    b->setPosition(5, 7);
    auto transition = SceneTransitionFactory::createFadeOutIn(0x000000, 0.2, 0.01, 0.01);
    auto fade = std::dynamic_pointer_cast<SerialFadeTransition>(transition);
    // The factory returns the base type; a failed cast must stop the test before fade is
    // dereferenced.
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->rectangle()->width(), 320);
    EXPECT_EQ(fade->rectangle()->height(), 480);
    EXPECT_EQ(fade->rectangle()->color(), 0x000000u);
    director().replaceScene(b, transition);

    step(1, MS);  // 2: added
    step(1, MS);  // 3: start, fade-out, sleep 0.31
    EXPECT_EQ(log, (Log{"1 A:deactivate", "3 start"}));
    // Five frames of 62.5 ms make 312.5 ms, enough for the 0.31 s sleep, and the swap follows on
    // frame 9. The 0.11 s sleep takes two frames, so completion falls on 12.
    step(5, MS);  // 4..8
    EXPECT_EQ(fade->rectangle()->alpha(), 1);
    EXPECT_TRUE(a->parent() != nullptr);
    step(1, MS);  // 9: swap beneath the rectangle, fade-in, sleep 0.11
    EXPECT_EQ(log, (Log{"1 A:deactivate", "3 start", "9 A:dispose", "9 B:initialize"}));
    EXPECT_EQ(root().sceneContainer()->getChildIndex(b.get()), 0);
    EXPECT_EQ(root().sceneContainer()->getChildIndex(fade.get()), 1);
    step(2, MS);  // 10, 11
    EXPECT_FALSE(b->isActive());
    step(1, MS);  // 12
    EXPECT_EQ(log, (Log{"1 A:deactivate", "3 start", "9 A:dispose", "9 B:initialize", "12 B:activate",
                        "12 complete"}));
    EXPECT_EQ(fade->parent(), nullptr);
    EXPECT_EQ(fade->rectangle()->alpha(), 0);
    // Scenes are not moved by a fade.
    EXPECT_EQ(b->x(), 5);
    EXPECT_EQ(b->y(), 7);
}

}  // namespace
}  // namespace velvane::test
