/*
 * Runs rt::App frame by frame and checks what handlers see of it: the order of phases, clock,
 * timers, keys, touches, activation, exit and error reports. Most cases use HeadlessApp, whose
 * stepFrame moves a manual clock and runs one frame, so times and counts are exact. An exception
 * from a handler goes to sigUncaughtError instead of ending the loop, and UncaughtErrors collects
 * the reports. The last group opens a window on SDL's dummy driver, where pushed events wait in
 * SDL's queue until the next step.
 */
#include "runtime/app/App.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/data/Bitmap.h"
#include "runtime/render/Renderer.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "support/UncaughtErrors.h"

namespace rt {
namespace {

using test::HeadlessApp;
using test::UncaughtErrors;
using Log = std::vector<std::string>;

// Hands the seconds it gets from the juggler to a function, so a test can log or throw from within
// the animation phase.
class AnimProbe : public IAnimatable {
public:
    explicit AnimProbe(std::function<void(double)> fn) : fn_(std::move(fn)) {}
    void advanceTime(double seconds) override { fn_(seconds); }

private:
    std::function<void(double)> fn_;
};

// A display object that runs a function whenever it is drawn.
class DrawProbe : public DisplayObject {
public:
    explicit DrawProbe(std::function<void()> fn) : fn_(std::move(fn)) {}
    // The bounds are empty and yet the tests count calls of render, so they rely on objects
    // without an area still being drawn.
    Rectangle getBounds(const DisplayObject*) const override { return {}; }
    void render(Painter&, double) override { fn_(); }
    const char* className() const override { return "DrawProbe"; }

private:
    std::function<void()> fn_;
};

// Gives the error tests a fixed type, text and number to find again in the report.
[[noreturn]] void throwRangeError() { throw RangeError("Error #2006: The supplied index is out of bounds.", 2006); }

TEST(AppTest, FramePhasesRunInTheDocumentedOrder) {
    HeadlessApp h;
    App& app = h.app();
    // Headless steps do not draw by default, and the log would then lack its "draw" entry.
    app.setDrawOnStep(true);
    Log log;
    // Registered out of order on purpose: the phase decides, not the registration.
    app.addFrameHook(FramePhase::AfterDraw, [&] { log.push_back("afterDraw"); });
    app.addFrameHook(FramePhase::Threads, [&] { log.push_back("threads"); });
    h.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("enterFrame"); });
    app.juggler().add(std::make_shared<AnimProbe>([&](double) { log.push_back("juggler"); }));
    app.addFrameHook(FramePhase::Deliver, [&] { log.push_back("deliver"); });
    // A delay of 0 is due at once but still waits for the timer phase of the next frame, after
    // input and before deliver.
    app.timers().setTimeout([&] { log.push_back("timer"); }, 0);
    app.addFrameHook(FramePhase::Input, [&] { log.push_back("input"); });
    h.stage().addChild(std::make_shared<DrawProbe>([&] { log.push_back("draw"); }));

    h.stepFrame();
    // Timers and deliveries come before the juggler and the frame event, so whatever they set is
    // seen by animations and listeners in the same frame, and drawn in it too.
    EXPECT_EQ(log, (Log{"input", "timer", "deliver", "juggler", "enterFrame", "threads", "draw", "afterDraw"}));
    EXPECT_EQ(app.frameCount(), 1);
}

TEST(AppTest, AnimationClockAndFrameEventGetTheElapsedRuntimeSeconds) {
    HeadlessApp h;
    std::vector<double> juggled, framed;
    h.app().juggler().add(std::make_shared<AnimProbe>([&](double s) { juggled.push_back(s); }));
    h.stage().addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        // The cast relies on the stage sending ENTER_FRAME as an EnterFrameEvent; the base Event
        // is all the listener's signature promises.
        framed.push_back(static_cast<EnterFrameEvent&>(e).passedTime());
    });
    // Steps are given in milliseconds and handed out in seconds: 250 becomes 0.25. A step of 0 is
    // still a full frame and passes 0 on, hence three entries.
    h.stepFrame(10);
    h.stepFrame(250);
    h.stepFrame(0);
    ASSERT_EQ(juggled.size(), 3u);
    EXPECT_DOUBLE_EQ(juggled[0], 0.010);
    EXPECT_DOUBLE_EQ(juggled[1], 0.250);
    EXPECT_DOUBLE_EQ(juggled[2], 0.0);
    EXPECT_EQ(framed, juggled);
    // getTimer counts milliseconds and the juggler seconds: 10 + 250 + 0 = 260 ms against 0.26 s.
    EXPECT_DOUBLE_EQ(h.app().getTimer(), 260.0);
    EXPECT_DOUBLE_EQ(h.app().juggler().elapsedTime(), 0.26);
}

TEST(AppTest, UnitTestFramesDoNotDrawUnlessAsked) {
    HeadlessApp h;
    int draws = 0;
    h.stage().addChild(std::make_shared<DrawProbe>([&] { ++draws; }));
    h.stepFrames(3);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(h.app().renderer(), h.app().renderer());  // made once, on first use
    h.app().setDrawOnStep(true);
    h.stepFrame();
    EXPECT_EQ(draws, 1);
}

TEST(AppTest, DefaultStageIsTheScreenWithTheViewportOnTheWholeTarget) {
    HeadlessApp h;
    EXPECT_EQ(h.stage().stageWidth(), 640);
    EXPECT_EQ(h.stage().stageHeight(), 960);
    Renderer* r = h.app().renderer();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->targetWidth(), 640);
    EXPECT_EQ(r->targetHeight(), 960);
    EXPECT_EQ(r->viewPort(), (Rectangle{0, 0, 640, 960}));
    EXPECT_EQ(r->contentScaleFactor(), 1.0);
    EXPECT_EQ(h.app().screenWidth(), 640);
    EXPECT_EQ(h.app().os(), "Desktop");
    // The options name no assets folder, so the one fixed at build time is used.
    EXPECT_EQ(h.app().assetsDir(), PURRLOFT_BUILD_ASSET_DIR);
    EXPECT_TRUE(std::filesystem::is_directory(h.dataDir()));
}

TEST(AppTest, CurrentIsTheLastAppMadeUntilItGoes) {
    {
        HeadlessApp first;
        EXPECT_EQ(App::current(), &first.app());
        {
            HeadlessApp second;
            EXPECT_EQ(App::current(), &second.app());
        }
        // When the latest app goes, current becomes null and does not fall back to first, although
        // first still exists.
        EXPECT_EQ(App::current(), nullptr);
    }
    EXPECT_EQ(App::current(), nullptr);
}

// Each place the loop calls into handlers: the error is reported once, with its errorID, and
// the frame and the next one go on.
TEST(AppTest, AnExceptionFromAnyHandlerIsReportedAndTheLoopGoesOn) {
    struct Source {
        const char* name;
        std::function<void(HeadlessApp&)> install;  // adds a handler that throws
        std::function<void(HeadlessApp&)> trigger;  // besides stepping a frame
    };
    const auto none = [](HeadlessApp&) {};
    const std::vector<Source> sources = {
        {"input hook", [](HeadlessApp& h) { h.app().addFrameHook(FramePhase::Input, throwRangeError); }, none},
        {"deliver hook", [](HeadlessApp& h) { h.app().addFrameHook(FramePhase::Deliver, throwRangeError); }, none},
        {"threads hook", [](HeadlessApp& h) { h.app().addFrameHook(FramePhase::Threads, throwRangeError); }, none},
        {"timer", [](HeadlessApp& h) { h.app().timers().setTimeout(throwRangeError, 0); }, none},
        {"interval", [](HeadlessApp& h) { h.app().timers().setInterval(throwRangeError, 10); }, none},
        {"animation", [](HeadlessApp& h) {
             h.app().juggler().add(std::make_shared<AnimProbe>([](double) { throwRangeError(); }));
         }, none},
        {"frame listener", [](HeadlessApp& h) {
             h.stage().addEventListener(Event::ENTER_FRAME, [](Event&) { throwRangeError(); });
         }, none},
        {"drawing", [](HeadlessApp& h) {
             h.app().setDrawOnStep(true);
             h.stage().addChild(std::make_shared<DrawProbe>(throwRangeError));
         }, none},
        {"key listener", [](HeadlessApp& h) { h.app().sigKeyDown().add([](KeyboardEvent&) { throwRangeError(); }); },
         [](HeadlessApp& h) { h.pressKey(65); }},
        {"touch listener", [](HeadlessApp& h) {
             h.stage().addEventListener(Event::TOUCH, [](Event&) { throwRangeError(); });
         }, [](HeadlessApp& h) { h.touchBegan(5, 5); }},
        {"deactivate listener", [](HeadlessApp& h) { h.app().sigDeactivate().add(throwRangeError); },
         [](HeadlessApp& h) { h.app().deactivate(); }},
        {"invoke listener", [](HeadlessApp& h) {
             h.app().sigInvoke().add([](const std::vector<std::string>&) { throwRangeError(); });
         }, [](HeadlessApp& h) { h.app().invoke({"potemaru-purrloft://login"}); }},
    };
    // A fresh app for each source keeps the hooks and reports of one from counting for another.
    // trigger runs before the step and serves the handlers that a plain frame does not call, such
    // as those for keys and touches.
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        HeadlessApp h;
        UncaughtErrors errors(h.app());
        int completedFrames = 0;
        // AfterDraw is the last phase, so this counts frames that got through to their end in
        // spite of the throwing handler.
        h.app().addFrameHook(FramePhase::AfterDraw, [&] { ++completedFrames; });
        source.install(h);
        source.trigger(h);
        h.stepFrame();
        // Checked after the first step, because handlers such as the frame listener stay installed
        // and throw again in the next frame. After that step just the frame's completion is
        // checked.
        ASSERT_EQ(errors.size(), 1u) << errors.summary();
        EXPECT_EQ(errors[0].errorID, 2006);
        EXPECT_EQ(errors[0].name, "RangeError");
        EXPECT_EQ(errors[0].message, "Error #2006: The supplied index is out of bounds.");
        EXPECT_EQ(errors[0].toString(), "RangeError: Error #2006: The supplied index is out of bounds.");
        EXPECT_TRUE(errors[0].error != nullptr);
        EXPECT_EQ(completedFrames, 1);
        h.stepFrame();
        EXPECT_EQ(completedFrames, 2);
    }
}

TEST(AppTest, OneFailingHandlerDoesNotStopTheOthersOfItsKind) {
    HeadlessApp h;
    UncaughtErrors errors(h.app());
    Log log;
    h.app().addFrameHook(FramePhase::Deliver, throwRangeError);
    h.app().addFrameHook(FramePhase::Deliver, [&] { log.push_back("second hook"); });
    h.app().timers().setTimeout(throwRangeError, 0);
    h.app().timers().setTimeout([&] { log.push_back("second timer"); }, 0);
    h.app().sigKeyDown().add([](KeyboardEvent&) { throwRangeError(); });
    h.app().sigKeyDown().add([&](KeyboardEvent& e) {
        log.push_back("second key listener");
        e.preventDefault();
    });
    h.stepFrame();
    // pressKey acts at once, outside a frame, so its entry comes after those of the step above.
    // The true result shows that preventDefault in the second listener counted although the first
    // one threw.
    EXPECT_TRUE(h.pressKey(Keyboard::BACK));
    EXPECT_EQ(log, (Log{"second timer", "second hook", "second key listener"}));
    // One report for each of the three throwing handlers: timer, hook and key listener.
    EXPECT_EQ(errors.size(), 3u) << errors.summary();
}

TEST(AppTest, AFailingFrameListenerDoesNotCostTheOtherObjectsTheirFrame) {
    HeadlessApp h;
    UncaughtErrors errors(h.app());
    Log log;
    auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    h.stage().addChild(first);
    h.stage().addChild(second);
    first->addEventListener(Event::ENTER_FRAME, [](Event&) { throwRangeError(); });
    second->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("second"); });
    // first was added before second, so its exception comes up while second still waits for its
    // event. Two frames give two entries and two reports.
    h.stepFrames(2);
    EXPECT_EQ(log, (Log{"second", "second"}));
    EXPECT_EQ(errors.size(), 2u);
}

TEST(AppTest, AStageKeptBeyondItsAppStillRuns) {
    std::shared_ptr<Stage> kept;
    {
        HeadlessApp h;
        kept = h.app().stagePtr();
        kept->addEventListener(Event::ENTER_FRAME, [](Event&) { throwRangeError(); });
    }
    // With the app gone there is nothing left to report to, so the error reaches the caller of
    // advanceTime. The stage must not reach for its former app here.
    EXPECT_THROW(kept->advanceTime(0.1), RangeError);
}

TEST(AppTest, ErrorsThatAreNotRuntimeErrorsAreReportedToo) {
    HeadlessApp h;
    UncaughtErrors errors(h.app());
    // guard returns whether the call ended normally. A standard exception is reported as
    // "std::exception" with what() as its message and errorID 0; a thrown int carries no text and
    // is reported under the plain name "Error".
    EXPECT_FALSE(h.app().guard([] { throw std::out_of_range("vector index"); }));
    EXPECT_FALSE(h.app().guard([] { throw 42; }));
    EXPECT_TRUE(h.app().guard([] {}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].errorID, 0);
    EXPECT_EQ(errors[0].name, "std::exception");
    EXPECT_EQ(errors[0].message, "vector index");
    EXPECT_EQ(errors[1].name, "Error");
    EXPECT_EQ(Error("").name(), std::string("Error"));
    UncaughtErrorEvent bare;
    bare.name = "Error";
    // Without a message the colon goes too: "Error" and not "Error: ".
    EXPECT_EQ(bare.toString(), "Error");
}

TEST(AppTest, UnhandledErrorsGoToStderrAndAFailingErrorListenerDoesNotLoop) {
    HeadlessApp h;
    int calls = 0;
    // Reporting this second error through the same signal would call the listener again without
    // end, so it goes to stderr and calls stays at 1. The first error was not marked as handled
    // and is printed as well.
    h.app().sigUncaughtError().add([&](UncaughtErrorEvent&) {
        ++calls;
        throw Error("listener broke");
    });
    testing::internal::CaptureStderr();
    h.app().guard(throwRangeError);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(err.find("Uncaught RangeError: Error #2006"), std::string::npos) << err;
    EXPECT_NE(err.find("listener broke"), std::string::npos) << err;

    UncaughtErrors handled(h.app());  // prevents the default
    testing::internal::CaptureStderr();
    h.app().guard([] { throw Error("quiet"); });
    // The failing listener above is still attached and may write its own complaint, so the check
    // looks for this one text instead of expecting no output.
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("Uncaught Error: quiet"), std::string::npos);
}

TEST(AppTest, TimersRunOnTheManualClock) {
    HeadlessApp h;
    Log log;
    h.app().timers().setTimeout([&] { log.push_back("once@" + numberToString(h.app().getTimer())); }, 1000);
    int ticks = 0;
    h.app().timers().setInterval([&] { ++ticks; }, 250);
    // 49 * 20 = 980 ms: the interval was due at 250, 500 and 750, the timeout is not due yet. The
    // 50th step lands on 1000 and brings the timeout and the fourth tick together.
    h.stepFrames(49, 20);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ticks, 3);
    h.stepFrame(20);
    EXPECT_EQ(log, (Log{"once@1000"}));
    EXPECT_EQ(ticks, 4);
    // Another 1000 ms adds four ticks, 8 in all, while the timeout does not run a second time.
    h.advanceSeconds(1.0);
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(h.app().getTimer(), 2000.0);
}

TEST(AppTest, AdvanceSecondsLandsExactlyOnTheTarget) {
    HeadlessApp h;
    bool fired = false;
    h.app().timers().setTimeout([&] { fired = true; }, 1000);
    h.advanceSeconds(1.0);  // sixty frames of 1/60 s would sum to a hair under 1000 ms
    EXPECT_TRUE(fired);
    EXPECT_EQ(h.app().getTimer(), 1000.0);
    EXPECT_EQ(h.app().frameCount(), 60);
    // 25 ms at no more than 10 ms a frame needs three frames, as two reach just 20: 60 + 3 = 63.
    h.advanceSeconds(0.025, 10);
    EXPECT_EQ(h.app().frameCount(), 63);
    EXPECT_EQ(h.app().getTimer(), 1025.0);
}

TEST(AppTest, ActivateAndDeactivateAreSentOncePerChange) {
    HeadlessApp h;
    int activations = 0, deactivations = 0;
    h.app().sigActivate().add([&] { ++activations; });
    h.app().sigDeactivate().add([&] { ++deactivations; });
    EXPECT_TRUE(h.app().isActive());
    // The app starts out active, so this call changes nothing and must not be announced.
    h.app().activate();
    EXPECT_EQ(activations, 0);
    h.touchBegan(10, 10);
    EXPECT_EQ(h.stage().numActiveTouches(), 1);
    h.app().deactivate();
    h.app().deactivate();
    EXPECT_EQ(deactivations, 1);
    EXPECT_FALSE(h.app().isActive());
    EXPECT_EQ(h.stage().numActiveTouches(), 0);  // a press in progress is dropped
    // Deactivated, the loop still runs: the framework pauses itself.
    int frames = 0;
    h.app().addFrameHook(FramePhase::Threads, [&] { ++frames; });
    h.stepFrames(2);
    EXPECT_EQ(frames, 2);
    h.app().activate();
    h.app().activate();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(deactivations, 1);
    EXPECT_TRUE(h.app().isActive());
}

TEST(AppTest, KeysGoDownThenUpAndAConsumedBackIsReported) {
    HeadlessApp h;
    Log log;
    h.app().sigKeyDown().add([&](KeyboardEvent& e) {
        log.push_back("down " + numberToString(e.keyCode) + " " + numberToString(e.charCode));
    });
    h.app().sigKeyUp().add([&](KeyboardEvent& e) { log.push_back("up " + numberToString(e.keyCode)); });
    // pressKey sends down and up in one call and returns whether a listener prevented the default.
    // The first listener merely logs, so both calls give false.
    EXPECT_FALSE(h.pressKey(65, 'a'));
    EXPECT_FALSE(h.pressBack());
    EXPECT_EQ(log, (Log{"down 65 97", "up 65", "down 16777238 0", "up 16777238"}));

    h.app().sigKeyDown().add([](KeyboardEvent& e) {
        if (e.keyCode == Keyboard::BACK) e.preventDefault();
    });
    EXPECT_TRUE(h.pressBack());
    // The new listener prevents the default for BACK alone, so another key still reports false.
    EXPECT_FALSE(h.pressKey(Keyboard::ENTER));
}

TEST(AppTest, ArgumentsArriveAsOneInvokeOnTheFirstFrame) {
    AppOptions options;
    options.invokeArguments = {"potemaru-purrloft://login"};
    HeadlessApp h(options);
    std::vector<std::vector<std::string>> invokes;
    // Connecting after construction is early enough: the arguments wait for the first frame, as a
    // signal sent by the constructor would find no listener.
    h.app().sigInvoke().add([&](const std::vector<std::string>& args) { invokes.push_back(args); });
    EXPECT_TRUE(invokes.empty());
    h.stepFrame();
    ASSERT_EQ(invokes.size(), 1u);
    EXPECT_EQ(invokes[0], (std::vector<std::string>{"potemaru-purrloft://login"}));
    h.stepFrames(3);
    EXPECT_EQ(invokes.size(), 1u);

    HeadlessApp plain;
    int plainInvokes = 0;
    plain.app().sigInvoke().add([&](const std::vector<std::string>&) { ++plainInvokes; });
    // Without arguments no invoke is sent at all, not one with an empty list.
    plain.stepFrames(2);
    EXPECT_EQ(plainInvokes, 0);
}

TEST(AppTest, ScreenTouchesAreMappedThroughTheViewportToStagePoints) {
    AppOptions options;
    options.windowWidth = 640;
    options.windowHeight = 1136;
    HeadlessApp h(options);
    h.stage().setStageSize(320, 480);
    Renderer* r = h.app().renderer();
    r->setStageSize(320, 480);
    // The viewport leaves 88 pixels free above and below (88 + 960 + 88 = 1136) and shows 320 x
    // 480 stage points on 640 x 960 pixels, so a stage point is (screen - offset) / 2.
    r->setViewPort({0, 88, 640, 960});
    std::vector<Touch> touches;
    h.stage().addEventListener(Event::TOUCH, [&](Event& e) {
        for (const auto& t : static_cast<TouchEvent&>(e).touches()) touches.push_back(t);
    });
    // (40, 128) becomes (40 / 2, (128 - 88) / 2) = (20, 20). The next two are corners of the
    // viewport: (640, 1048) gives (320, 480), and (0, 88) gives (0, 0). The touch id, 3, is passed
    // through.
    h.app().injectTouch(TouchPhase::BEGAN, 40, 128, 3);
    h.app().injectTouch(TouchPhase::MOVED, 640, 1048, 3);
    h.app().injectTouch(TouchPhase::ENDED, 0, 88, 3);
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].phase, TouchPhase::BEGAN);
    EXPECT_DOUBLE_EQ(touches[0].globalX, 20);
    EXPECT_DOUBLE_EQ(touches[0].globalY, 20);
    EXPECT_EQ(touches[0].id, 3);
    EXPECT_DOUBLE_EQ(touches[1].globalX, 320);
    EXPECT_DOUBLE_EQ(touches[1].globalY, 480);
    EXPECT_EQ(touches[2].phase, TouchPhase::ENDED);
    EXPECT_DOUBLE_EQ(touches[2].globalX, 0);
    EXPECT_DOUBLE_EQ(touches[2].globalY, 0);
}

TEST(AppTest, ExitingIsSentOnceAfterADeactivationAndThenTheAppQuits) {
    HeadlessApp h;
    Log log;
    h.app().sigDeactivate().add([&] { log.push_back("deactivate"); });
    h.app().sigExiting().add([&] { log.push_back("exiting"); });
    h.app().requestExit();
    // Asking twice must not announce the exit twice; the deactivation comes first, so its
    // listeners run before those of exiting.
    h.app().requestExit();
    EXPECT_EQ(log, (Log{"deactivate", "exiting"}));
    EXPECT_TRUE(h.app().quitRequested());
    // The quit was requested before the run, so run returns at once with code 0 and without a
    // single frame.
    EXPECT_EQ(h.app().run(), 0);
    EXPECT_EQ(h.app().frameCount(), 0);
}

TEST(AppTest, RunStopsAtQuitWithItsExitCode) {
    HeadlessApp h;
    h.app().addFrameHook(FramePhase::AfterDraw, [&] {
        // frameCount gives the frames already finished. It is still 2 during the third, so
        // quitting there leaves 3 after the run: the current frame is completed.
        if (h.app().frameCount() == 2) h.app().quit(3);
    });
    EXPECT_EQ(h.app().run(), 3);
    EXPECT_EQ(h.app().frameCount(), 3);
}

TEST(AppTest, ACountedRunEndsWithTheExitingEvent) {
    AppOptions options;
    options.frames = 3;
    HeadlessApp h(options);
    std::vector<int> exitingAtFrame;
    // The event comes after the last frame has been counted, so its listener sees 3 and not 2.
    h.app().sigExiting().add([&] { exitingAtFrame.push_back(h.app().frameCount()); });
    EXPECT_EQ(h.app().run(), 0);
    EXPECT_EQ(exitingAtFrame, std::vector<int>{3});
}

TEST(AppTest, SigintAndSigtermEndTheRunAsClosingTheWindowDoes) {
    for (const int signal : {SIGINT, SIGTERM}) {
        HeadlessApp h;
        Log log;
        h.app().sigDeactivate().add([&] { log.push_back("deactivate@" + std::to_string(h.app().frameCount())); });
        h.app().sigExiting().add([&] { log.push_back("exiting"); });
        h.app().addFrameHook(FramePhase::AfterDraw, [&] {
            // Raised in the middle of a frame. That frame is finished and counted before the exit
            // events are sent, hence deactivate@6, and the listeners run from the loop and not
            // inside a signal handler.
            if (h.app().frameCount() == 5) std::raise(signal);
        });
        // The code is 128 plus the signal's number, as shells report it: 130 for SIGINT (2), 143
        // for SIGTERM (15).
        EXPECT_EQ(h.app().run(), 128 + signal);
        EXPECT_EQ(log, (Log{"deactivate@6", "exiting"})) << signal;
        // Outside a run the signals are the process's own again.
        struct sigaction now {};
        // With a null second argument sigaction reads the current handler and changes nothing.
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

TEST(AppTest, TheScreenshotsFormatFollowsItsNameAndAMissingFolderIsNotMade) {
    test::TempDir dir;
    // The ending decides whatever its case: .jpg and .JPEG give one format, while .bmp and a name
    // without an ending fall back to PNG. The second column holds the bytes the file has to begin
    // with.
    const std::pair<const char*, const char*> cases[] = {
        {"a.png", "\x89PNG"}, {"b.jpg", "\xFF\xD8\xFF"}, {"c.JPEG", "\xFF\xD8\xFF"},
        {"d.bmp", "\x89PNG"}, {"e", "\x89PNG"},
    };
    HeadlessApp h;
    for (const auto& [name, magic] : cases) {
        h.app().writeScreenshot(dir.file(name));
        std::ifstream in(dir.file(name), std::ios::binary);
        // Sized to the signature, so exactly that many bytes are read and compared; a shorter file
        // leaves zeros behind and fails.
        std::string head(std::strlen(magic), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, magic) << name;
    }
    try {
        h.app().writeScreenshot(dir.file("missing/shot.png"));
        ADD_FAILURE() << "written into a missing folder";
    } catch (const IOError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot write " + dir.file("missing/shot.png") + ": the folder " + dir.file("missing") +
                      " does not exist");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

TEST(AppTest, HeadlessRunDrawsCountedFramesAndWritesTheScreenshot) {
    test::TempDir dir;
    AppOptions options;
    options.frames = 4;
    options.screenshot = dir.file("shot.png");
    HeadlessApp h(options);
    int draws = 0;
    h.stage().addChild(std::make_shared<DrawProbe>([&] { ++draws; }));
    // run draws its frames without setDrawOnStep, unlike the single steps of the tests above.
    EXPECT_EQ(h.app().run(), 0);
    EXPECT_EQ(h.app().frameCount(), 4);
    EXPECT_EQ(draws, 4 + 1);  // the screenshot draws the last frame again
    // The headless clock moves on by 1000 / 60 ms a frame, so four frames make about 66.67 ms
    // however fast the machine is. NEAR allows for the rounding in the sum.
    EXPECT_NEAR(h.app().getTimer(), 4 * 1000.0 / 60.0, 1e-9);
    const Bitmap shot = Bitmap::readFile(options.screenshot);
    EXPECT_EQ(shot.width(), 640);
    EXPECT_EQ(shot.height(), 960);
    // The probe is the stage's one child and paints nothing, so the middle pixel shows the
    // background, opaque black.
    EXPECT_EQ(shot.getPixel(320, 480), 0xFF000000u);
}

TEST(AppTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    test::TempDir dir;
    // A file where the folder should be: no one, root included, can write there.
    Bitmap(1, 1).writePng(dir.file("not-a-folder"));
    AppOptions options;
    options.frames = 1;
    options.screenshot = dir.file("not-a-folder/shot.png");
    HeadlessApp h(options);
    testing::internal::CaptureStderr();
    // The frame itself succeeds. The lost screenshot alone makes the exit code non-zero, and the
    // message on stderr has to name the file.
    EXPECT_NE(h.app().run(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("shot.png"), std::string::npos) << err;
}

// The window's event loop, on SDL's dummy video driver: real SDL events in, runtime events out.
class WindowedApp : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the App is made, since SDL reads the variable when it starts its video part.
        // The 1 lets it replace a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        AppOptions options;
        options.windowWidth = 320;
        options.windowHeight = 480;
        try {
            app = std::make_unique<App>(options, &clock);
        } catch (const Error& e) {
            // Skipping in SetUp leaves this function and also keeps the test body from running, so
            // no test touches app while it is null.
            GTEST_SKIP() << "no window here: " << e.what();
        }
        app->stepFrame();  // whatever the window system says on its own first
    }
    // SDL copies the event into its queue, so a local one will do; the app sees it at its next
    // step. The ASSERT ends just this helper, not the test that called it.
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void pushKey(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        push(e);
    }
    void pushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        push(e);
    }
    void pushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events keep their position in different members of the SDL_Event
        // union, so the type decides which one is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }
    // Declared before app, which is given a pointer to it: members are destroyed in reverse order,
    // so the clock outlives the app.
    ManualClock clock;
    std::unique_ptr<App> app;
};

TEST_F(WindowedApp, KeysArriveWithRuntimeCodesAndEscapeIsBack) {
    Log log;
    app->sigKeyDown().add([&](KeyboardEvent& e) {
        log.push_back("down " + numberToString(e.keyCode) + " " + numberToString(e.charCode) +
                      (e.shiftKey ? " shift" : ""));
    });
    app->sigKeyUp().add([&](KeyboardEvent& e) { log.push_back("up " + numberToString(e.keyCode)); });
    // Escape takes on the code of the back key, 16777238, but keeps its own character, 27. The
    // other keys below keep codes of their own.
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    // SDL names the key by its lower-case letter, 113, whatever the modifiers. The runtime numbers
    // the key 81, and with shift held the character is 81, 'Q', as well.
    pushKey(SDL_KEYDOWN, SDLK_q, KMOD_LSHIFT);
    pushKey(SDL_KEYDOWN, SDLK_F24);  // not numbered by the runtime: dropped
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    app->stepFrame();
    EXPECT_EQ(log, (Log{"down 16777238 27", "up 16777238", "down 81 81 shift", "down 13 13"}));
}

TEST_F(WindowedApp, FocusAndMinimisingDeactivateOnceAndRestoringActivatesOnce) {
    int activations = 0, deactivations = 0;
    app->sigActivate().add([&] { ++activations; });
    app->sigDeactivate().add([&] { ++deactivations; });
    // Each of the two events is a reason to deactivate, and each of the two further down a reason
    // to activate. The app's state decides and not the number of events, so each pair is announced
    // once.
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    app->stepFrame();
    EXPECT_EQ(deactivations, 1);
    EXPECT_FALSE(app->isActive());
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    app->stepFrame();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(app->isActive());
}

TEST_F(WindowedApp, TheLeftButtonTouchesTheStage) {
    std::vector<Touch> touches;
    app->stage().addEventListener(Event::TOUCH, [&](Event& e) {
        touches.push_back(static_cast<TouchEvent&>(e).touches().front());
    });
    // The same SDL event type gives two phases: a motion with no button down is a hover, one
    // between down and up moves the touch.
    pushMouse(SDL_MOUSEMOTION, 5, 5);  // hover
    pushMouse(SDL_MOUSEBUTTONDOWN, 40, 128);
    pushMouse(SDL_MOUSEMOTION, 50, 130);
    pushMouse(SDL_MOUSEBUTTONUP, 60, 140);
    app->stepFrame();
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0].phase, TouchPhase::HOVER);
    EXPECT_EQ(touches[1].phase, TouchPhase::BEGAN);
    EXPECT_DOUBLE_EQ(touches[1].globalX, 40);
    EXPECT_DOUBLE_EQ(touches[1].globalY, 128);
    EXPECT_EQ(touches[2].phase, TouchPhase::MOVED);
    EXPECT_EQ(touches[3].phase, TouchPhase::ENDED);
    EXPECT_DOUBLE_EQ(touches[3].globalX, 60);
}

TEST_F(WindowedApp, TextInputAndClosingTheWindow) {
    Log texts;
    app->sigTextInput().add([&](const std::string& t) { texts.push_back(t); });
    int exiting = 0;
    app->sigExiting().add([&] { ++exiting; });
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL_strlcpy cuts to the fixed buffer and always ends the text with a zero. The two kana take
    // six bytes in UTF-8 and fit.
    SDL_strlcpy(text.text.text, "ねこ", sizeof(text.text.text));
    push(text);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // Quit and close both ask for the end within the same frame, and the exit must still be
    // announced once. The text pushed before them is delivered all the same.
    pushWindow(SDL_WINDOWEVENT_CLOSE);
    app->stepFrame();
    EXPECT_EQ(texts, (Log{"ねこ"}));
    EXPECT_EQ(exiting, 1);
    EXPECT_TRUE(app->quitRequested());
}

}  // namespace
}  // namespace rt
