/*
 * Gives timer tests a clean set of process-wide singletons and short ways to reach them. SetUp
 * starts the app, clears the static state and then installs the fake dialogs; TearDown clears the
 * state again while the app still exists.
 */
#pragma once
// The framework on a headless app with the game clock, the trusted-time offset and the platform
// switches fresh, and native dialogs recorded by a fake.
#include <memory>
#include <string>
#include <vector>

#include "runtime/native/FakeDialogs.h"
#include "tovaro/Platform.h"
#include "velvane/VelvaneTestApp.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/timer/DateLoader.h"
#include "velvane/timer/DateSource.h"
#include "velvane/timer/GameTimer.h"

namespace velvane::test {

class TimerFixture : public VelvaneTestApp {
protected:
    void SetUp() override {
        VelvaneTestApp::SetUp();
        reset();
        // Must follow reset(), which would otherwise discard the fake. The fixture shares
        // ownership, so tests can inspect what was shown.
        dialogs = std::make_shared<rt::native::FakeDialogs>(true, &headless->app());
        NativeUi::setNativeDialogs(dialogs);
    }
    void TearDown() override {
        reset();
        VelvaneTestApp::TearDown();
    }
    static void reset() {
        GameTimer::resetForTest();
        DateSource::resetForTest();
        DateLoader::resetForTest();
        NativeUi::resetForTest();
        tovaro::Platform::resetForTest();
    }

    rt::ManualClock& clock() { return headless->clock(); }
    // Looked up on each call and not stored, since tests reset the instance midway.
    GameTimer& timer() { return GameTimer::instance(); }
    // Advances the timer directly, without running a frame.
    void advanceClock() { timer().advance(velvane_internal); }
    std::vector<std::string> dialogMessages() const {
        std::vector<std::string> texts;
        for (const auto& d : dialogs->shown()) texts.push_back(d.title + "|" + d.message);
        return texts;
    }

    std::shared_ptr<rt::native::FakeDialogs> dialogs;
};

}  // namespace velvane::test
