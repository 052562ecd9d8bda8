/*
 * Follows a loading scene from its entry on the stage to its replacement by the scene it builds.
 * After a 0.3 s sleep it runs a job once, then asks a condition frame by frame until it holds, and
 * constructs the next scene from a class and an argument list. A constructor that throws leads to
 * a 1 s sleep and a new question, without a second job run. Counters for questions, jobs and
 * constructions, read between exact numbers of 0.04 s frames, pin down this order.
 */
#include "velvane/display/ConditionallyLoadingScene.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "runtime/display/Quad.h"
#include "tovaro/PlatformSceneTestApp.h"
#include "tovaro/ad/AdManagerWithBalances.h"
#include "velvane/Director.h"
#include "velvane/display/transition/SceneTransitionFactory.h"

namespace velvane::test {
namespace {

using Params = ConditionallyLoadingScene::Params;

// Takes its whole argument list as a single constructor parameter, which makes an accidentally
// unpacked list visible.
class ListScene : public tovaro::AdScene {
public:
    explicit ListScene(Params list) : list(std::move(list)) {}
    Params list;

protected:
    void initDisplay() override {}
};

// The scene class is constructed from inside the loading scene, so the tests steer and observe it
// through these two globals: how many constructions are still to throw, and how many have
// succeeded.
int failuresLeft = 0;
int built = 0;

class NextScene : public tovaro::AdScene {
public:
    NextScene() {
        if (failuresLeft > 0) {
            --failuresLeft;
            throw rt::Error("not yet");
        }
        ++built;
    }

protected:
    void initDisplay() override {}
};

class ConditionallyLoadingSceneTest : public tovaro::test::PlatformSceneTestApp {
protected:
    void SetUp() override {
        PlatformSceneTestApp::SetUp();
        // Globals outlive a fixture, so they are reset here to keep one test's leftovers out of
        // the next.
        failuresLeft = 0;
        built = 0;
    }
    // Builds the scene under test with a black picture and a job that notes the frame it ran on.
    // The size of jobRuns is thus the number of job runs.
    std::shared_ptr<ConditionallyLoadingScene> loading(SceneClass sceneClass, ConditionallyLoadingScene::Condition cond,
                                                       Params args = {}) {
        return make<ConditionallyLoadingScene>(
            std::make_shared<rt::Quad>(320, 480, 0x000000), std::move(sceneClass), std::move(cond),
            [this] { jobRuns.push_back(director().frame()); }, nullptr, std::move(args));
    }

    std::vector<int> jobRuns;
};

TEST_F(ConditionallyLoadingSceneTest, ASingleListArgumentStaysOneArgument) {
    runPlain();
    // The outer list holds one argument, which is itself a list of two. If it were flattened, the
    // scene would get 1 and 2 as separate arguments instead of one list.
    auto scene = loading(SceneClass::of<ListScene, Params>(), [] { return true; }, Params{Params{1, 2}});
    ASSERT_EQ(scene->params().size(), 1u);
    director().replaceScene(scene);
    step(12);
    auto next = std::dynamic_pointer_cast<ListScene>(director().runningScene());
    ASSERT_TRUE(next);
    ASSERT_EQ(next->list.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(next->list[1]), 2);
}

TEST_F(ConditionallyLoadingSceneTest, AConditionThatHoldsBuildsOnTheFrameTheJobRuns) {
    runPlain();
    int asked = 0;
    director().replaceScene(loading(SceneClass::of<NextScene>(), [&] { return ++asked > 0; }));
    step(1);  // on the stage
    // Eight frames make 0.32 s, yet nothing has run. The following frame does the job, the
    // question and the construction together.
    step(8);  // the 0.3 s sleep
    EXPECT_TRUE(jobRuns.empty());
    step(1);
    ASSERT_EQ(jobRuns.size(), 1u);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(built, 1);
}

TEST_F(ConditionallyLoadingSceneTest, TheConditionIsAskedOncePerFrameAndTheJobRunsOnce) {
    runPlain();
    int asked = 0;
    director().replaceScene(loading(SceneClass::of<NextScene>(), [&] { return ++asked >= 5; }));
    // One frame to enter the stage and nine until the first question. Three more frames ask three
    // more times, and the fifth question is the one answered with true.
    step(1 + 9);
    EXPECT_EQ(asked, 1);
    step(3);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(built, 0);
    step(1);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(jobRuns.size(), 1u);
    // Once the next scene is built, the condition is no longer asked.
    step(20);
    EXPECT_EQ(asked, 5);
    EXPECT_TRUE(std::dynamic_pointer_cast<NextScene>(director().runningScene()));
}

TEST_F(ConditionallyLoadingSceneTest, AFailedConstructionAsksTheConditionAgainASecondLater) {
    start("Linux 4.14");
    runPlain();
    failuresLeft = 1;
    int asked = 0;
    director().replaceScene(loading(SceneClass::of<NextScene>(), [&] {
        ++asked;
        return true;
    }));
    step(1 + 9);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(built, 0);
    // 24 frames are 0.96 s, just short of the second. Three more frames pass it, and the condition
    // is asked anew although it held before.
    step(24);  // the 1 s sleep after the failure
    EXPECT_EQ(asked, 1);
    step(3);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(jobRuns.size(), 1u);
    // The failed construction is retried without being reported as an error.
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(ConditionallyLoadingSceneTest, ASwitchToItLeavesTheHistoryAndTheBannerShows) {
    runPlain();
    director().pushScene(make<NextScene>());
    step(3);
    const auto current = director().currentSceneAsStr(), prev = director().prevSceneAsStr(),
               prevPrev = director().prevPrevSceneAsStr();
    // The condition never holds, so the loading scene stays on; 20 frames (0.8 s) leave ample time
    // for the 0.2 s of fading. The three history strings must still name the scenes from before
    // the switch.
    director().replaceScene(loading(SceneClass::of<NextScene>(), [] { return false; }),
                            SceneTransitionFactory::createFadeOutIn(0x000000, 0.1, 0, 0.1));
    step(20);
    EXPECT_TRUE(std::dynamic_pointer_cast<ConditionallyLoadingScene>(director().runningScene()));
    EXPECT_TRUE(tovaro::AdManagerWithBalances::isShowBanner());
    EXPECT_EQ(director().currentSceneAsStr(), current);
    EXPECT_EQ(director().prevSceneAsStr(), prev);
    EXPECT_EQ(director().prevPrevSceneAsStr(), prevPrev);
}

}  // namespace
}  // namespace velvane::test
