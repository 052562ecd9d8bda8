/*
 * Runs factory-made transitions through a live director and checks where both scenes end up, frame
 * by frame where the start matters. A transition is handed to pushScene or popScene, and step()
 * then advances the app until the movement has begun or finished. Failures inside a transition do
 * not escape from step(); they are gathered in errors, which the tests read afterwards.
 */
#include "velvane/display/transition/SceneTransitionFactory.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "velvane/display/transition/ParallelTransition.h"
#include "velvane/display/transition/SerialTransition.h"
#include "../../VelvaneTestApp.h"

namespace velvane::test {
namespace {

class SceneTransitionFactoryTest : public VelvaneTestApp {};

TEST_F(SceneTransitionFactoryTest, RefusesConstruction) {
    try {
        SceneTransitionFactory factory;
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "インスタンスを作成できません");
    }
}

// One row per factory method, with the position and alpha the outgoing scene must be left with.
// The incoming scene needs no columns, since it must end at 0, 0 with alpha 1 in every row.
struct KindCase {
    const char* name;
    std::shared_ptr<SceneTranstion> (*make)(double);
    double oldX, oldY, oldAlpha;
};

TEST_F(SceneTransitionFactoryTest, EveryKindLeavesTheScenesWhereItSays) {
    // Slides and move-outs push the old scene off by one stage size, 320 across or 480 down.
    // Move-ins leave it in place, and the cross-fade changes only its alpha.
    const KindCase cases[] = {
        {"slideLeft", &SceneTransitionFactory::createSlideToLeft, -320, 0, 1},
        {"slideRight", &SceneTransitionFactory::createSlideToRight, 320, 0, 1},
        {"slideTop", &SceneTransitionFactory::createSlideToTop, 0, -480, 1},
        {"slideBottom", &SceneTransitionFactory::createSlideToBottom, 0, 480, 1},
        {"moveInLeft", &SceneTransitionFactory::createMoveInToLeft, 0, 0, 1},
        {"moveInBottom", &SceneTransitionFactory::createMoveInToBottom, 0, 0, 1},
        {"moveOutLeft", &SceneTransitionFactory::createMoveOutToLeft, -320, 0, 1},
        {"moveOutRight", &SceneTransitionFactory::createMoveOutToRight, 320, 0, 1},
        {"moveOutTop", &SceneTransitionFactory::createMoveOutToTop, 0, -480, 1},
        {"moveOutBottom", &SceneTransitionFactory::createMoveOutToBottom, 0, 480, 1},
        {"crossFade", &SceneTransitionFactory::createCrossFade, 0, 0, 0},
    };
    ScenePtr current = scene("first");
    director().run(current);
    for (const auto& c : cases) {
        auto next = scene(c.name);
        director().pushScene(next, c.make(0.2));
        step(14);
        EXPECT_EQ(director().runningScene(), next) << c.name;
        EXPECT_TRUE(next->isActive()) << c.name;
        EXPECT_EQ(next->x(), 0) << c.name;
        EXPECT_EQ(next->y(), 0) << c.name;
        EXPECT_EQ(next->alpha(), 1) << c.name;
        EXPECT_EQ(current->x(), c.oldX) << c.name;
        EXPECT_EQ(current->y(), c.oldY) << c.name;
        EXPECT_EQ(current->alpha(), c.oldAlpha) << c.name;
        // Each incoming scene becomes the outgoing one of the next row, so every row starts from a
        // scene at rest at the origin.
        current = next;
    }
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(SceneTransitionFactoryTest, MoveInPlacesTheIncomingSceneWhenTheMovementStarts) {
    auto a = scene("A");
    director().run(a);
    auto b = scene("B");
    director().pushScene(b, SceneTransitionFactory::createMoveInToTop(0.2));
    // The scene still sits at y 0 after two steps and jumps to 480, one stage height down, on the
    // third. Code that reads its position before the movement starts sees the old value.
    step(2);
    EXPECT_EQ(b->y(), 0);
    step();
    EXPECT_EQ(b->y(), 480);
    // The incoming scene lies beneath the outgoing one while it moves in.
    EXPECT_LT(root().sceneContainer()->getChildIndex(b.get()), root().sceneContainer()->getChildIndex(a.get()));
}

TEST_F(SceneTransitionFactoryTest, CrossFadedSceneStaysTransparentWhenSlidBackIn) {
    auto a = scene("A");
    director().run(a);
    director().pushScene(scene("B"), SceneTransitionFactory::createCrossFade(0.2));
    step(14);
    EXPECT_EQ(a->alpha(), 0);
    director().popScene(SceneTransitionFactory::createSlideToRight(0.2));
    step(14);
    EXPECT_EQ(director().runningScene(), a);
    // The slide back animates position only, so the alpha of 0 left by the cross-fade stays on A
    // even while it is the running scene.
    EXPECT_EQ(a->alpha(), 0);
}

TEST_F(SceneTransitionFactoryTest, PatternsWithoutTheirTweensFailWhenTheMovementStarts) {
    auto a = scene("A");
    director().run(a);
    director().pushScene(scene("B"), std::make_shared<ParallelTransition>(0.1));
    step(3);
    // ASSERT ends the test here if nothing was recorded, so the next line does not index an empty
    // list.
    ASSERT_FALSE(errors->empty());
    EXPECT_EQ((*errors)[0].message, "playTransitionTweenは抽象メソッドです。継承したクラスで実装してください");
}

TEST_F(SceneTransitionFactoryTest, SerialPatternWithoutItsTweensFails) {
    auto a = scene("A");
    director().run(a);
    director().pushScene(scene("B"), std::make_shared<SerialTransition>(0.1, 0.1, 0));
    // A serial pattern plays its outgoing half first, so the missing out tween is the first error
    // reported.
    step(2);
    ASSERT_FALSE(errors->empty());
    EXPECT_EQ((*errors)[0].message, "playOutTransitionTweenは抽象メソッドです。継承したクラスで実装してください");
}

}  // namespace
}  // namespace velvane::test
