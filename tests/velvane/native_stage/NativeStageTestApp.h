/*
 * Builds the app, the overlays and the framework for one screen size and takes them down again in
 * a fixed order. A test may call startOn in mid-test to move to another size, which discards the
 * running app first. The recorded log and console lines survive such a restart.
 */
#pragma once
// The framework on a headless screen of a chosen size, with recording native overlays: fields a
// test types into and scriptable web views.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../VelvaneTestApp.h"
#include "runtime/native/FakeOverlays.h"
#include "velvane/development/Console.h"
#include "velvane/native_stage/XStageTextManager.h"

namespace velvane::test {

// The default screen of 480 x 800 shows the 320 x 480 stage at scale 1.5: the content is 480 x
// 720, leaving 40 pixels above and below. Many expected values in the tests come from these two
// numbers.
class NativeStageTestApp : public ::testing::Test {
protected:
    void SetUp() override { startOn(480, 800); }
    void TearDown() override { stop(); }

    void startOn(int screenWidth, int screenHeight) {
        stop();
        rt::AppOptions options;
        options.windowWidth = screenWidth;
        options.windowHeight = screenHeight;
        headless = std::make_unique<rt::test::HeadlessApp>(options);
        errors = std::make_unique<rt::test::UncaughtErrors>(headless->app());
        overlays = std::make_unique<rt::native::FakeOverlays>(&headless->app());
        Velvane::init(headless->stage(), 320, 480, nullptr);
        Console::setOutputForTest([this](const std::string& line) { console.push_back(line); });
    }
    void stop() {
        // Makes stop harmless before the first start and when called twice.
        if (!headless) return;
        // The framework's static state is cleared while the app and overlays it may refer to still
        // exist.
        Velvane::resetForTest();
        XStageTextManager::resetForTest();
        // The installed function captures this fixture, so it must not outlive the test.
        Console::setOutputForTest(nullptr);
        overlays.reset();
        errors.reset();
        headless.reset();
    }

    Director& director() { return Director::instance(); }
    std::shared_ptr<LogScene> scene(const std::string& name) { return make<LogScene>(name, log); }
    void step(int frames = 1) { headless->stepFrames(frames, FRAME_MS); }
    // The fake behind a placeholder's live field, or null.
    static rt::native::FakeTextField* fake(const std::shared_ptr<rt::native::NativeTextField>& field) {
        return dynamic_cast<rt::native::FakeTextField*>(field.get());
    }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::unique_ptr<rt::test::UncaughtErrors> errors;
    std::unique_ptr<rt::native::FakeOverlays> overlays;
    std::vector<std::string> console;
    Log log;
};

}  // namespace velvane::test
