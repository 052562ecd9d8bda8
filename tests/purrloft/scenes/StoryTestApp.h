#pragma once
// Launches of the game for the story scenes: native text fields a test types into, taps on the
// story's background, and frames until something holds.
#include <functional>
#include <memory>
#include <string>

#include "../PurrloftTestApp.h"
#include "runtime/native/FakeOverlays.h"
#include "velvane/display/dialog/AlertDialogWindow.h"

namespace purrloft::test {

class StoryTestApp : public PurrloftTestApp {
protected:
    void TearDown() override {
        settleSwitch();
        overlays.reset();
        PurrloftTestApp::TearDown();
    }

    // A scene switch cut off by the end of a launch would keep its scenes and transitions.
    void settleSwitch() {
        if (headless && velvane::Director::existing())
            waitUntil([] { return !velvane::Director::instance().isSwitchingScene(); }, 5);
    }

    void launchStory(const std::string& os = "Desktop") {
        settleSwitch();
        launch(DebugSettingHolder::RELEASE, os);
        overlays = std::make_unique<rt::native::FakeOverlays>(&headless->app());
    }

    // A tap where only the story's background takes touches.
    void tapBackground() { headless->tap(160, 120); }

    // Frames of FRAME_MS until the condition holds, at most `seconds`; whether it held.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 10) {
        for (double t = 0; t < seconds; t += FRAME_MS / 1000) {
            if (condition()) return true;
            step();
        }
        return condition();
    }
    bool waitForScene(const std::string& name, double seconds = 10) {
        return waitUntil([&] { return runningSceneName() == name; }, seconds);
    }

    std::string dialogMessage() {
        auto d = velvane::DialogUtil::currentDialog();
        return d ? d->window()->message() : "";
    }
    // Taps the middle of a display object.
    void tapOn(const rt::DisplayObject& object) {
        const rt::Rectangle r = object.getBounds(&headless->stage());
        headless->tap(r.x + r.width / 2, r.y + r.height / 2);
    }

    std::unique_ptr<rt::native::FakeOverlays> overlays;
};

}  // namespace purrloft::test
