/*
 * Checks the order in which a scene's activation work runs, both on first show and on return from
 * a pushed scene. A test scene logs a word from each hook, and the log is compared as a whole, so
 * a missing, repeated or misplaced step fails.
 */
#include "purrloft/scenes/MyBaseScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../PurrloftTestApp.h"

namespace purrloft::test {
namespace {

// Records its activation and deactivation listeners in the order they run.
class OrderScene : public MyBaseScene {
public:
    explicit OrderScene(std::vector<std::string>& log) : log_(log) {}

protected:
    // Both init hooks add to the same signal; only the moment of adding separates "display" from
    // "own", with the banner and tutorial expected between them.
    void initDisplay() override {
        sigSceneActive().add([this](const velvane::ScenePtr&) { log_.push_back("display"); });
    }
    void initAfterDisplay() override {
        sigSceneActive().add([this](const velvane::ScenePtr&) { log_.push_back("own"); });
    }
    void showAd() override { log_.push_back("banner"); }
    void checkStartTutorial() override { log_.push_back("tutorial"); }

private:
    std::vector<std::string>& log_;
};

class MyBaseSceneTest : public PurrloftTestApp {};

TEST_F(MyBaseSceneTest, ActivationRunsDisplayListenersBannerTutorialThenOwnListeners) {
    launch();
    std::vector<std::string> log;
    auto scene = velvane::make<OrderScene>(log);
    EXPECT_FALSE(scene->isFlattenWhenDeactive());
    director().pushScene(scene);
    step(2);
    const std::vector<std::string> once = {"display", "banner", "tutorial", "own"};
    EXPECT_EQ(log, once);

    // Again on the return from a pushed scene.
    log.clear();
    director().pushScene(velvane::make<OrderScene>(log));
    step(2);
    // The pushed scene wrote to the same log, so it is emptied again to leave only what the return
    // adds.
    log.clear();
    director().popScene();
    step(2);
    EXPECT_EQ(log, once);
}

}  // namespace
}  // namespace purrloft::test
