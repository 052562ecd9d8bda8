#pragma once
// A headless app with the framework started on a 320 x 480 stage, and scenes that log what
// happens to them together with the frame pass it happened in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/Number.h"
#include "support/HeadlessApp.h"
#include "support/UncaughtErrors.h"
#include "velvane/Director.h"
#include "velvane/DirectorSprite.h"
#include "velvane/Velvane.h"
#include "velvane/delay/DelayedFunctionCaller.h"
#include "velvane/display/Scene.h"

namespace velvane::test {

using Log = std::vector<std::string>;

// Frames of 40 ms, the default cap, so that each pass advances 0.04 s of frame time.
constexpr double FRAME_MS = 40;

class LogScene : public Scene {
public:
    LogScene(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    void initialize() override { note("initialize"); }
    // Noted before the base sends sigSceneActive, so return callbacks log after it.
    void activate(const ScenePtr& prev) override {
        note("activate");
        Scene::activate(prev);
    }
    void deactivate(const ScenePtr& next) override {
        Scene::deactivate(next);
        note("deactivate");
    }
    void disposeScene() override {
        Scene::disposeScene();
        note("dispose");
    }
    const std::string& sceneName() const { return name_; }
    void note(const std::string& what) {
        Director* d = Director::existing();
        log_.push_back(rt::numberToString(d ? d->frame() : -1) + " " + name_ + ":" + what);
    }
    int initDisplayCalls = 0;
    bool flattenedAtConstruction = false;

protected:
    void initDisplay() override { ++initDisplayCalls; }
    void initAfterDisplay() override { flattenedAtConstruction = isFlattened(); }

private:
    std::string name_;
    Log& log_;
};

class VelvaneTestApp : public ::testing::Test {
protected:
    void SetUp() override {
        rt::AppOptions options;
        options.windowWidth = 640;
        options.windowHeight = 960;
        headless = std::make_unique<rt::test::HeadlessApp>(options);
        errors = std::make_unique<rt::test::UncaughtErrors>(headless->app());
        Velvane::init(headless->stage(), 320, 480, [this] { callbackRuns++; });
    }

    void TearDown() override {
        Velvane::resetForTest();
        errors.reset();
        headless.reset();
    }

    Director& director() { return Director::instance(); }
    DirectorSprite& root() { return *Director::instance().directorSprite(); }
    void step(int frames = 1, double ms = FRAME_MS) { headless->stepFrames(frames, ms); }

    std::shared_ptr<LogScene> scene(const std::string& name) { return make<LogScene>(name, log); }
    // Logs the Director's switch signals too.
    void logSwitchSignals() {
        director().sigStartSceneTransition().add(
            [this] { log.push_back(rt::numberToString(director().frame()) + " start"); });
        director().sigCompleteSceneTransition().add(
            [this] { log.push_back(rt::numberToString(director().frame()) + " complete"); });
    }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::unique_ptr<rt::test::UncaughtErrors> errors;
    Log log;
    int callbackRuns = 0;
};

}  // namespace velvane::test
