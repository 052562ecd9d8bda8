/*
 * Covers a scene's life from two-phase construction through activation to disposal. The display is
 * built in a completion step after the constructor, since virtual calls made in a base constructor
 * would not reach the derived class. The scene then starts inactive, untouchable and flattened,
 * and activate and deactivate flip these three states together. Subscriptions handed to a scene
 * end when it does.
 */
#include "velvane/display/Scene.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "velvane/display/transition/SlideTransition.h"
#include "../VelvaneTestApp.h"

namespace velvane::test {
namespace {

// Compiles because initDisplay is not pure virtual; the refusal comes at run time, while the scene
// is being made.
class BareScene : public Scene {};

class UnflattenedScene : public LogScene {
public:
    using LogScene::LogScene;
    bool isFlattenWhenDeactive() const override { return false; }
};

class SceneTest : public VelvaneTestApp {};

TEST_F(SceneTest, TwoPhaseConstructionBuildsTheDisplayOnce) {
    auto s = scene("A");
    EXPECT_EQ(s->initDisplayCalls, 1);
    EXPECT_TRUE(s->isConstructed());
    EXPECT_TRUE(s->flattenedAtConstruction);
    EXPECT_FALSE(s->touchable());
    EXPECT_FALSE(s->isActive());
    // The scene was completed when it was made, so a second completion must not build the display
    // again.
    s->completeConstruction();
    EXPECT_EQ(s->initDisplayCalls, 1);
}

TEST_F(SceneTest, SceneWithoutInitDisplayCannotBeMade) {
    try {
        make<BareScene>();
        FAIL() << "made";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "initDisplayは抽象メソッドです。実装してください");
    }
}

TEST_F(SceneTest, ActivationTogglesTouchAndFlattening) {
    auto a = scene("A"), b = scene("B");
    std::vector<Scene*> seen;
    a->sigSceneActive().add([&](const ScenePtr& prev) { seen.push_back(prev.get()); });
    a->sigSceneDeactive().add([&](const ScenePtr& next) { seen.push_back(next.get()); });
    // activate passes on the scene that came before and deactivate the one that comes next. Either
    // may be null, and the signal is sent all the same.
    a->activate(b);
    EXPECT_TRUE(a->isActive());
    EXPECT_TRUE(a->touchable());
    EXPECT_FALSE(a->isFlattened());
    a->deactivate(nullptr);
    EXPECT_FALSE(a->isActive());
    EXPECT_FALSE(a->touchable());
    EXPECT_TRUE(a->isFlattened());
    EXPECT_EQ(seen, (std::vector<Scene*>{b.get(), nullptr}));
}

// Overriding isFlattenWhenDeactive affects both moments at which a scene would be flattened:
// construction and deactivation.
TEST_F(SceneTest, SceneAnsweringNoFlattenIsNeverFlattened) {
    auto s = make<UnflattenedScene>("U", log);
    EXPECT_FALSE(s->flattenedAtConstruction);
    s->activate(nullptr);
    s->deactivate(nullptr);
    EXPECT_FALSE(s->isFlattened());
}

TEST_F(SceneTest, TextFormDetailAndDefaults) {
    auto s = scene("A");
    EXPECT_EQ(s->toString(), "[object LogScene]");
    s->setSceneStatus("loading");
    EXPECT_EQ(s->sceneDetail(), "[object LogScene] loading");
    EXPECT_TRUE(s->isStackable());
    EXPECT_TRUE(s->autoDispose());
    EXPECT_TRUE(s->enableBack());
    EXPECT_FALSE(s->isNeedDispose());
    // No back key handler is set by default, so callers must test the function before calling it.
    EXPECT_FALSE(s->backKeyFunction());
    EXPECT_NE(std::dynamic_pointer_cast<SlideTransition>(s->createDefaultBackTranstion()), nullptr);
}

TEST_F(SceneTest, SubscriptionsEndWithTheScene) {
    rt::Signal<> source;
    int heard = 0;
    auto s = scene("A");
    // The scene owns the subscription, so nobody has to disconnect it by hand. The first dispatch
    // is heard; the one after disposeScene is not.
    s->addSubscription(source.add([&] { ++heard; }));
    source.dispatch();
    s->disposeScene();
    source.dispatch();
    EXPECT_EQ(heard, 1);

    auto t = scene("B");
    t->addSubscription(source.add([&] { ++heard; }));
    // Here the scene is dropped without disposeScene. Destruction alone must disconnect the
    // listener, otherwise the source would keep calling into a scene that is gone.
    t.reset();
    source.dispatch();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(source.numListeners(), 0u);
}

TEST_F(SceneTest, DisposeSignalIsSent) {
    auto s = scene("A");
    int disposed = 0;
    s->sigSceneDispose().add([&] { ++disposed; });
    s->disposeScene();
    EXPECT_EQ(disposed, 1);
}

}  // namespace
}  // namespace velvane::test
