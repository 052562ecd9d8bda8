/*
 * A loading scene sleeps on the stage for 0.3 s, builds the next scene from a SceneClass and an
 * argument list, and hands over to it. The tests count frames with step() to pin down when each
 * stage happens, and let the next scene's constructor throw to follow the retries. Devices retry
 * with a cloud-log line per failure, while the desktop passes the first failure on. Reports are
 * read back from a fake transport, which collectLogs() has to install after start(), because it is
 * tied to the running app.
 */
#include "tovaro/ad/LoadingSceneWithAd.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "runtime/display/Quad.h"
#include "runtime/net/FakeTransport.h"
#include "runtime/net/Http.h"
#include "runtime/net/UrlEncoding.h"
#include "tovaro/PlatformSceneTestApp.h"
#include "tovaro/ad/AdManagerWithBalances.h"
#include "velvane/Director.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/error/CloudLogger.h"

namespace tovaro::test {
namespace {

using Params = LoadingSceneWithAd::Params;

// Records the arguments it was built with.
class ArgsScene : public AdScene {
public:
    ArgsScene(Params first, std::string second) : first(std::move(first)), second(std::move(second)) {}
    Params first;
    std::string second;

protected:
    void initDisplay() override {}
};

class PairScene : public AdScene {
public:
    PairScene(std::string a, int b) : a(std::move(a)), b(b) {}
    std::string a;
    int b;

protected:
    void initDisplay() override {}
};

// Lives outside the scene because each attempt constructs a new FlakyScene, and the count has to
// outlast them.
int failuresLeft = 0;

class FlakyScene : public AdScene {
public:
    // Counts down before throwing, so the drop in failuresLeft is the number of failed attempts.
    // At 0 the construction succeeds.
    FlakyScene() {
        if (failuresLeft > 0) {
            --failuresLeft;
            throw rt::Error("not yet");
        }
    }

protected:
    void initDisplay() override {}
};

class LoadingSceneWithAdTest : public PlatformSceneTestApp {
protected:
    void TearDown() override {
        velvane::CloudLogger::resetForTest();
        // The client was built on the headless app and goes before the base class ends the run.
        // The logger is reset ahead of it, so it is no longer set to report when its client
        // disappears.
        http.reset();
        PlatformSceneTestApp::TearDown();
    }
    // Cloud-log reports go to a fake collector.
    void collectLogs() {
        auto fake = std::make_unique<rt::net::FakeTransport>(headless->clock());
        fake->setFallback(rt::net::FakeTransport::ok("ok"));
        // The pointer is taken before the fake is moved into http, which owns it from then on. It
        // stays usable as long as http lives.
        transport = fake.get();
        http = std::make_unique<rt::net::Http>(headless->app(), std::move(fake));
        velvane::CloudLogger::setCollectorUrl("http://collector.test");
    }
    // Reads the form field "body" of each captured request. collectLogs() must have run first,
    // since transport is null until then.
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        for (const auto& captured : transport->requests())
            for (const auto& [name, value] : rt::net::UrlEncoding::parseForm(captured.request.body))
                if (name == "body") lines.push_back(value);
        return lines;
    }
    std::shared_ptr<LoadingSceneWithAd> loading(velvane::SceneClass sceneClass, Params args = {}) {
        return velvane::make<LoadingSceneWithAd>(std::make_shared<rt::Quad>(320, 480, 0x000000), std::move(sceneClass),
                                                 nullptr, std::move(args));
    }

    std::unique_ptr<rt::net::Http> http;
    rt::net::FakeTransport* transport = nullptr;
};

TEST_F(LoadingSceneWithAdTest, ASingleListArgumentIsTheArgumentList) {
    auto pair = loading(velvane::SceneClass::of<PairScene, std::string, int>(),
                        Params{Params{std::string("a"), 2}});
    // Both scenes report 2 parameters for different reasons. Here the lone list is opened up into
    // "a" and 2; below, the list has a second argument beside it and stays whole as the first one.
    EXPECT_EQ(pair->params().size(), 2u);
    auto args = loading(velvane::SceneClass::of<ArgsScene, Params, std::string>(),
                        Params{Params{std::string("a"), 2}, std::string("x")});
    EXPECT_EQ(args->params().size(), 2u);
    EXPECT_TRUE(loading(velvane::SceneClass::of<FlakyScene>())->params().empty());

    runPlain();
    director().replaceScene(pair);
    // The handover takes 11 frames: one for the switch, eight for the sleep, one to build the next
    // scene and one to switch to it. Twelve leave one to spare.
    step(12);
    auto built = std::dynamic_pointer_cast<PairScene>(director().runningScene());
    ASSERT_TRUE(built);
    EXPECT_EQ(built->a, "a");
    EXPECT_EQ(built->b, 2);

    director().replaceScene(args);
    step(12);
    auto withList = std::dynamic_pointer_cast<ArgsScene>(director().runningScene());
    ASSERT_TRUE(withList);
    ASSERT_EQ(withList->first.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(withList->first[0]), "a");
    EXPECT_EQ(withList->second, "x");
}

TEST_F(LoadingSceneWithAdTest, WaitsThreeTenthsOnTheStageThenShowsTheSceneWithTheBanner) {
    runPlain();
    auto scene = loading(velvane::SceneClass::of<FlakyScene>());
    // The single child is the quad passed in as its picture.
    EXPECT_EQ(scene->numChildren(), 1);
    EXPECT_FALSE(scene->isStackable());
    director().replaceScene(scene);
    step(1);  // the switch: on the stage from here
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
    step(8);  // its sleep of 0.3 s counted down
    EXPECT_EQ(director().runningScene(), scene);
    step(1);  // the next scene is built and requested
    EXPECT_EQ(director().runningScene(), scene);
    step(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<FlakyScene>(director().runningScene()));
    // The loading scene was put on with a replace and hands over with one, so nothing is left to
    // go back to.
    EXPECT_TRUE(director().stackScenes().empty());
    // A loading scene is recorded in the history like any scene.
    EXPECT_EQ(director().prevSceneAsStr(), std::optional<std::string>("[object LoadingSceneWithAd]"));
}

TEST_F(LoadingSceneWithAdTest, OnceItHasHandedOverWithATransitionNothingKeepsItAlive) {
    runPlain();
    std::weak_ptr<velvane::Scene> gone;
    {
        auto scene = velvane::make<LoadingSceneWithAd>(std::make_shared<rt::Quad>(320, 480, 0x000000),
                                                       velvane::SceneClass::of<FlakyScene>(),
                                                       velvane::SceneTransitionFactory::createFadeOutIn(0, 0.01, 0.01, 0.2));
        gone = scene;
        director().replaceScene(scene);
    }
    step(40);
    ASSERT_TRUE(std::dynamic_pointer_cast<FlakyScene>(director().runningScene()));
    EXPECT_TRUE(gone.expired());
}

TEST_F(LoadingSceneWithAdTest, PushedOverTheStackItHandsOverWithAPushAndBackReturnsBelowIt) {
    auto first = runPlain();
    director().pushScene(loading(velvane::SceneClass::of<FlakyScene>()));
    step(12);
    ASSERT_TRUE(std::dynamic_pointer_cast<FlakyScene>(director().runningScene()));
    // The loading scene is not stackable, so the stack holds the scene below it and nothing else.
    // Going back therefore does not land on a loading screen that would load again.
    EXPECT_EQ(director().stackScenes(), (std::vector<velvane::ScenePtr>{first}));
    headless->pressBack();
    step(20);
    EXPECT_EQ(director().runningScene(), first);
}

TEST_F(LoadingSceneWithAdTest, OnADeviceFailuresAreRetriedASecondApartWithCloudLogLines) {
    start("Linux 4.14");
    collectLogs();
    runPlain();
    failuresLeft = 3;
    director().replaceScene(loading(velvane::SceneClass::of<FlakyScene>()));
    // All three failures are still left, which shows that no attempt is made during the sleep.
    step(1 + 8);  // the switch, then the 0.3 s sleep
    EXPECT_EQ(failuresLeft, 3);
    step(1);  // the first attempt fails
    EXPECT_EQ(failuresLeft, 2);
    // 24 frames are still short of the next attempt and three more reach it, so one retry takes up
    // to 27 frames.
    step(24);  // a 1 s sleep
    EXPECT_EQ(failuresLeft, 2);
    step(3);
    EXPECT_EQ(failuresLeft, 1);
    // The first 27 frames bring the third failure and the next 27 the attempt that succeeds. The
    // last two are for the switch to the built scene.
    step(27 * 2 + 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<FlakyScene>(director().runningScene()));
    // Failures that are retried stay inside the loading scene and do not reach the app's error
    // list.
    EXPECT_TRUE(errors->empty()) << errors->summary();
    step(2);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"create scene error  scene_class=[class FlakyScene]  retry=1",
                                                    "create scene error  scene_class=[class FlakyScene]  retry=2",
                                                    "create scene error  scene_class=[class FlakyScene]  retry=3"}));
}

TEST_F(LoadingSceneWithAdTest, OnADeviceTheSixthFailureLeavesTheFrameLoop) {
    start("iPhone OS 16.2 iPhone14,2");
    collectLogs();
    runPlain();
    // Far more than the attempts that can happen, so no try succeeds and the retries end by their
    // own limit.
    failuresLeft = 100;
    director().replaceScene(loading(velvane::SceneClass::of<FlakyScene>()));
    // One frame for the switch, nine up to the first attempt, five retries of 27 frames and two to
    // spare.
    step(1 + 9 + 27 * 5 + 2);
    // Six attempts leave five lines: the sixth failure is thrown on instead of being logged as
    // another retry.
    EXPECT_EQ(logLines().size(), 5u);
    EXPECT_EQ(logLines().back(), "create scene error  scene_class=[class FlakyScene]  retry=5");
    ASSERT_EQ(errors->size(), 1u) << errors->summary();
    EXPECT_EQ((*errors)[0].message, "not yet");
    EXPECT_EQ(failuresLeft, 100 - 6);
    step(10);  // passed on once, not again on every frame
    EXPECT_EQ(errors->size(), 1u);
    EXPECT_EQ(failuresLeft, 100 - 6);
}

TEST_F(LoadingSceneWithAdTest, OnTheDesktopTheFirstFailureLeavesAtOnceWithoutALogLine) {
    collectLogs();
    runPlain();
    // A second attempt would succeed, so an error in the list proves that none was made before the
    // failure was passed on.
    failuresLeft = 1;
    director().replaceScene(loading(velvane::SceneClass::of<FlakyScene>()));
    step(1 + 9);
    ASSERT_EQ(errors->size(), 1u);
    EXPECT_EQ((*errors)[0].message, "not yet");
    step(2);
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
}  // namespace tovaro::test
