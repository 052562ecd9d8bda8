/*
 * Plays script files through a headless app and checks on which frames the effects arrive. The
 * options carry the path of a script, the constructor parses it, and run() steps frames until the
 * script or the frame limit ends, feeding touches, keys and text to the stage or a focused text
 * field and writing shots. Time moves by a fixed 1/60 second per frame, and a frame waits for an
 * open network answer, so the expected frame numbers are exact.
 */
#include "runtime/app/ScriptedInput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Touch.h"
#include "runtime/native/DesktopOverlays.h"
#include "platform-server/PlatformServer.h"
#include "runtime/native/NativeTextField.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Http.h"
#include "runtime/render/Renderer.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

namespace rt {
namespace {

using Log = std::vector<std::string>;

struct ScriptedRun : ::testing::Test {
    test::TempDir dir;

    // Writes to one fixed name, so a later call replaces the earlier script. The temporary stream
    // closes at the end of its statement, which puts the text in the file before the path is
    // returned.
    std::string script(const std::string& text) {
        const std::string path = dir.file("script.txt");
        std::ofstream(path) << text;
        return path;
    }
    AppOptions options(const std::string& text) {
        AppOptions o;
        o.headless = true;
        o.input = script(text);
        return o;
    }
};

std::string phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::BEGAN: return "began";
        case TouchPhase::MOVED: return "moved";
        case TouchPhase::ENDED: return "ended";
        // An unexpected phase shows up in the log as an entry of its own and fails the comparison.
        default: return "other";
    }
}

TEST_F(ScriptedRun, EachLineLandsOnItsFrameAndShotsShowTheFrameJustDrawn) {
    test::HeadlessApp h(options("wait 0.5\n"
                                "tap 100 200\n"
                                "shot " + dir.file("a.png") + "\n"
                                "key back\n"  // at the same moment as the shot: the next frame
                                "wait 0.25\n"
                                "drag 10 20 110 20 0.05\n"
                                "type ぽてまる\n"
                                "shot " + dir.file("b.JPG") + "\n"));
    App& app = h.app();
    app.stage().setStageSize(320, 480);
    app.renderer()->setStageSize(320, 480);  // drawn at twice the size into the 640 x 960 target
    auto paint = std::make_shared<Quad>(320, 480, 0);
    app.stage().addChild(paint);
    // Colours the stage with the frame number before drawing, so a shot tells which frame it
    // holds: frame 30 is blue 0x1E.
    app.addFrameHook(FramePhase::Input, [&] { paint->setColor(static_cast<uint32_t>(app.frameCount())); });
    Log log;
    auto at = [&] { return "@" + std::to_string(app.frameCount()) + " "; };
    app.stage().addEventListener(Event::TOUCH, [&](Event& e) {
        const Touch& t = static_cast<TouchEvent&>(e).touches().front();
        log.push_back(at() + phaseName(t.phase) + " " + numberToString(t.globalX) + "," + numberToString(t.globalY));
    });
    app.sigKeyDown().add([&](KeyboardEvent& e) { log.push_back(at() + "key " + numberToString(e.keyCode)); });
    app.sigTextInput().add([&](const std::string& text) { log.push_back(at() + "text " + text); });

    EXPECT_EQ(app.run(), 0);
    // Frames count from 0: 0.5 seconds lead to 30, and the shot pushes the key to 31. The next
    // wait still runs from 30, so the drag starts at 45 and takes 3 frames. Its steps are 100/3
    // stage units but land on whole target pixels: 43.33 is 86.67 pixels, rounded to 87, which is
    // 43.5. The last move, the release and the text share frame 48.
    EXPECT_EQ(log, (Log{"@30 began 100,200", "@30 ended 100,200", "@31 key 16777238", "@45 began 10,20",
                        "@46 moved 43.5,20", "@47 moved 76.5,20", "@48 moved 110,20", "@48 ended 110,20",
                        "@48 text ぽてまる"}));
    // Without --frames the run ends with the frame of the last line.
    EXPECT_EQ(app.frameCount(), 49);
    EXPECT_EQ(Bitmap::readFile(dir.file("a.png")).getPixel(320, 480), 0xFF00001Eu);  // frame 30
    std::ifstream jpeg(dir.file("b.JPG"), std::ios::binary);
    char magic[3] = {};
    jpeg.read(magic, 3);
    EXPECT_EQ(std::string(magic, 3), "\xFF\xD8\xFF");
    EXPECT_EQ(Bitmap::readFile(dir.file("b.JPG")).width(), 640);
}

// The wait ends at frame 600, which still runs, so 601 steps pass: about 10016.7 ms of script
// time, enough for the 5000 ms timer. Subtracting that from the wall clock must give back a moment
// between the two readings around the constructor.
TEST_F(ScriptedRun, BothClocksMoveByTheStepFromTheRealTimeAtLaunch) {
    const double before = SystemTimeSource().wallMs();
    App app(options("wait 10\n"));
    const double after = SystemTimeSource().wallMs();
    int fired = 0;
    app.timers().setTimeout([&] { ++fired; }, 5000);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.frameCount(), 601);
    EXPECT_NEAR(app.getTimer(), 601 * 1000.0 / 60.0, 1e-6);
    // Milliseconds near 1.8e12 round at each of the 601 steps: a few hundredths of one in all.
    const double start = app.wallMs() - app.getTimer();
    EXPECT_GE(start, before - 0.5);
    EXPECT_LE(start, after + 0.5);
    EXPECT_EQ(fired, 1);
}

TEST_F(ScriptedRun, FramesCutTheScriptShortAndAFailedShotFailsTheRun) {
    AppOptions o = options("wait 1\nshot " + dir.file("no/such/folder/x.png") + "\nwait 1\ntap 1 1\n");
    o.frames = 90;
    test::HeadlessApp h(o);
    testing::internal::CaptureStderr();
    EXPECT_EQ(h.app().run(), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.app().frameCount(), 90);
    EXPECT_NE(err.find("script.txt:2: Cannot write " + dir.file("no/such/folder/x.png") + ": the folder"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("the run ended at frame 90 before line 4 of"), std::string::npos) << err;
}

TEST_F(ScriptedRun, TapAndTypeReachTheDesktopTextFieldOverTheStage) {
    // At scale 2 the first tap is pixel (120, 40), inside the field; the second is (600, 800),
    // outside it.
    test::HeadlessApp h(options("tap 60 20\ntype ねこ\nkey backspace\ntype たまご\ntap 300 400\ntype x\n"));
    h.stage().setStageSize(320, 480);
    h.app().renderer()->setStageSize(320, 480);
    native::DesktopOverlays overlays(h.app(), nullptr);
    auto field = overlays.createTextField(false);
    field->setViewPort({20, 20, 200, 40});  // target pixels: stage (10, 10) to (110, 30) at scale 2
    field->setFontSize(24);
    field->attach();
    Log stageText;
    h.app().sigTextInput().add([&](const std::string& text) { stageText.push_back(text); });
    EXPECT_EQ(h.app().run(), 0);
    // Backspace takes one whole character, three bytes in UTF-8, so ねこ becomes ね before たまご is
    // added.
    EXPECT_EQ(field->text(), "ねたまご");
    // The tap beside the field took its focus away, so the last text went to the stage.
    EXPECT_EQ(stageText, Log{"x"});
}

TEST_F(ScriptedRun, AnAnswerLandsOnTheSameFrameHoweverLongTheServerTakes) {
    platform_server::PlatformServer server;
    server.start();
    for (const int delayMs : {0, 150}) {
        using platform_server::RpcFault;
        server.failMethod("getApplicationWithoutTx", RpcFault::of(RpcFault::Kind::Delay, delayMs));
        test::HeadlessApp h(options("wait 0.5\n"));
        net::Http http(h.app(), std::make_unique<net::CurlTransport>());
        int answeredOn = -1;
        h.app().addFrameHook(FramePhase::Input, [&] {
            // One request leaves, from within frame 3. The answer must arrive while the count is
            // still 3, although 150 ms is about nine frames; -1 would mean that none came.
            if (h.app().frameCount() != 3) return;
            net::Request r;
            r.method = "POST";
            r.url = server.root() + "_jsonrpc/applications";
            r.body = R"({"method":"getApplicationWithoutTx","params":["X"],"id":1})";
            http.request(r, [&](const net::Response&) { answeredOn = h.app().frameCount(); });
        });
        EXPECT_EQ(h.app().run(), 0);
        EXPECT_EQ(answeredOn, 3) << delayMs;
    }
}

TEST(ScriptedInputTest, AScriptThatCannotBeParsedStopsTheAppBeforeAnything) {
    test::TempDir dir;
    AppOptions o;
    o.headless = true;
    o.input = dir.file("bad.txt");
    std::ofstream(o.input) << "wait 1\ntap 1\n";
    try {
        App app(o);
        ADD_FAILURE() << "the app was made";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), o.input + ":2: expected \"tap X Y\"");
    }
}

}  // namespace
}  // namespace rt
