/*
 * Checks the layer that lays native text fields over the stage and sees window events before the
 * stage does. The first test renders frames and counts coloured pixels, the second hands events
 * straight to handleEvent, and the third pushes them through SDL's queue so that the app's own
 * filter passes them on. All fields of one DesktopOverlays share its stacking order and its focus.
 * The tests that look for a font are skipped on a system without one.
 */
#include "runtime/native/DesktopOverlays.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "NativeTestEvents.h"
#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "runtime/native/DesktopTextField.h"
#include "runtime/native/HtmlWebView.h"
#include "runtime/render/Renderer.h"
#include "support/HeadlessApp.h"

namespace {

using namespace rt::test;
using rt::native::DesktopOverlays;

// Counts pixels of one colour inside and outside a rectangle.
struct ColourCount {
    int inside = 0, outside = 0;
};
// The distance is the sum of the three channel differences, with alpha ignored. With the default
// tolerance 0xF00A0A counts as 0xFF0000, since 15 + 10 + 10 = 35, but 0xFF2010 does not, since 32
// + 16 = 48.
ColourCount count(const rt::Bitmap& b, uint32_t rgb, const rt::Rectangle& r, int tolerance = 40) {
    ColourCount c;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            uint32_t p = b.getPixel(x, y);
            int dr = std::abs(int((p >> 16) & 0xFF) - int((rgb >> 16) & 0xFF));
            int dg = std::abs(int((p >> 8) & 0xFF) - int((rgb >> 8) & 0xFF));
            int db = std::abs(int(p & 0xFF) - int(rgb & 0xFF));
            if (dr + dg + db > tolerance) continue;
            (r.contains(x, y) ? c.inside : c.outside)++;
        }
    }
    return c;
}

TEST(DesktopOverlaysTest, FieldsAreDrawnOverTheWholeStageInTargetPixels) {
    HeadlessApp h;
    DesktopOverlays overlays(h.app(), nullptr);
    if (!overlays.font()) GTEST_SKIP() << "no system CJK font";
    // A white sheet over the whole stage, so red pixels can come only from the field's text.
    auto cover = std::make_shared<rt::Quad>(h.stage().stageWidth(), h.stage().stageHeight(), 0xFFFFFF);
    h.stage().addChild(cover);
    auto field = overlays.createTextField(false);
    rt::Rectangle rect{40, 100, 300, 60};
    field->setViewPort(rect);
    field->setFontSize(40);
    field->setColor(0xFF0000);
    field->setText("ぽてまる");
    // The pixel checks below read the renderer's output, so the steps have to draw.
    h.app().setDrawOnStep(true);
    h.stepFrame();
    auto before = count(h.app().renderer()->readPixels(), 0xFF0000, rect);
    EXPECT_EQ(before.inside, 0) << "not attached yet";
    field->attach();
    h.stepFrame();
    rt::Bitmap shot = h.app().renderer()->readPixels();
    auto red = count(shot, 0xFF0000, rect);
    // A loose lower bound, because the smoothed edges of glyphs blend into the white and fall
    // outside the tolerance: 0xFF8080 is already 256 away from the red.
    EXPECT_GT(red.inside, 200);
    EXPECT_EQ(red.outside, 0);
    // The stage is still there around the text, under it.
    EXPECT_EQ(shot.getPixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(shot.getPixel(int(rect.x) + 2, int(rect.y) + 2) & 0xFFFFFF, 0xFFFFFFu);
    field->setVisible(false);
    h.stepFrame();
    EXPECT_EQ(count(h.app().renderer()->readPixels(), 0xFF0000, rect).inside, 0);
    // Shown again before it is disposed, so that the missing text below is due to the disposal and
    // not to the hidden state.
    field->setVisible(true);
    field->dispose();
    h.stepFrame();
    EXPECT_EQ(count(h.app().renderer()->readPixels(), 0xFF0000, rect).inside, 0);
}

TEST(DesktopOverlaysTest, LaterFieldsLieAboveEarlierOnes) {
    HeadlessApp h;
    DesktopOverlays overlays(h.app(), nullptr);
    if (!overlays.font()) GTEST_SKIP() << "no system CJK font";
    auto a = overlays.createTextField(false);
    auto b = overlays.createTextField(false);
    // Both fields get the same rectangle, so only their order of creation can decide which one
    // takes the press at (10, 10).
    for (auto& f : {a, b}) {
        f->setViewPort({0, 0, 200, 50});
        f->attach();
    }
    overlays.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    EXPECT_TRUE(b->hasFocus());
    EXPECT_FALSE(a->hasFocus());
    // Once the upper field is detached it no longer covers the lower one, and the same press
    // reaches that.
    b->detach();
    overlays.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    EXPECT_TRUE(a->hasFocus());
}

// Real window events through the app's input filter, on SDL's dummy video driver.
TEST(DesktopOverlaysTest, AFocusedFieldKeepsKeysAndTextFromTheStage) {
    // Has to be set before the App is built, as SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    rt::ManualClock clock;
    rt::AppOptions options;
    options.windowWidth = 320;
    options.windowHeight = 480;
    std::unique_ptr<rt::App> app;
    try {
        app = std::make_unique<rt::App>(options, &clock);
    } catch (const rt::Error& e) {
        GTEST_SKIP() << "no window here: " << e.what();
    }
    app->stepFrame();
    DesktopOverlays overlays(*app, nullptr);
    auto field = overlays.createTextField(false);
    // Covers x from 80 to 240 and y from 160 to 200, so the press at (100, 180) hits the field and
    // the one at (10, 10) misses it.
    field->setViewPort({80, 160, 160, 40});
    field->attach();
    // Keys and text go into one list, so their order towards each other is checked too.
    std::vector<std::string> stage;
    app->sigKeyDown().add([&](rt::KeyboardEvent& e) { stage.push_back("key " + std::to_string(e.keyCode)); });
    app->sigTextInput().add([&](const std::string& t) { stage.push_back("text " + t); });
    int touches = 0;
    app->stage().addEventListener(rt::Event::TOUCH, [&](rt::Event&) { ++touches; });
    // Takes a copy because SDL_PushEvent wants a pointer; SDL copies the event into its queue, so
    // the local one may end with the call.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };

    push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 180));
    push(mouseButton(SDL_MOUSEBUTTONUP, 100, 180));
    push(textInput("ロフトン"));
    // Escape makes the field give up the focus, yet the press itself stays with the field, which
    // is why the stage's list is still empty after the frame.
    push(key(SDLK_ESCAPE));
    push(key(SDLK_ESCAPE, KMOD_NONE, SDL_KEYUP));
    app->stepFrame();
    EXPECT_EQ(field->text(), "ロフトン");
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(stage.empty());
    EXPECT_EQ(touches, 0);
    // Without the focus, keys, text and taps are the stage's again.
    push(key(SDLK_ESCAPE));
    push(textInput("x"));
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    push(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    app->stepFrame();
    // The stage gets Escape as the BACK key code, not as SDL's own code.
    EXPECT_EQ(stage, (std::vector<std::string>{"key " + std::to_string(rt::Keyboard::BACK), "text x"}));
    EXPECT_GT(touches, 0);
}

}  // namespace
