/*
 * Shows the frame rate and draw-call count in a small box on the current app's stage. One shared
 * State holds it all: setShown fills it and hooks update to run after each draw, and hiding
 * disconnects the hook and resets the state. A non-null box is what marks the display as shown.
 */
#include "runtime/display/StatsDisplay.h"

#include "runtime/app/App.h"
#include "runtime/base/Number.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

struct State {
    App* app = nullptr;
    std::shared_ptr<Sprite> box;
    std::shared_ptr<TextField> text;
    ScopedConnection hook;
    double windowStartMs = 0;
    int framesInWindow = 0;
    double fps = 0;
};

State& state() {
    static State s;
    return s;
}

void update() {
    State& s = state();
    // Compared before the stored app is used, so nothing is updated once another app is current.
    if (!s.box || s.app != App::current()) return;
    const double now = s.app->getTimer();
    ++s.framesInWindow;
    // The rate is averaged over at least half a second: 30 frames in 500 ms give 30 * 1000 / 500 =
    // 60. Until the first window closes the text shows 0.
    if (now - s.windowStartMs >= 500) {
        s.fps = s.framesInWindow * 1000.0 / (now - s.windowStartMs);
        s.windowStartMs = now;
        s.framesInWindow = 0;
    }
    Renderer* renderer = s.app->options().headless ? nullptr : s.app->renderer();
    const int drawCalls = renderer ? renderer->drawCalls() : 0;
    s.text->setText("FPS: " + numberToString(static_cast<int>(s.fps + 0.5)) + "\nDRW: " + numberToString(drawCalls));
    Stage& stage = s.app->stage();
    // Whatever was added to the stage since stays below the box.
    if (stage.numChildren() > 0 && stage.getChildAt(stage.numChildren() - 1).get() != s.box.get())
        stage.setChildIndex(s.box.get(), stage.numChildren() - 1);
}

}  // namespace

void StatsDisplay::setShown(bool shown) {
    State& s = state();
    // Runs for true as well, so showing it again rebuilds the box on whichever app is current now.
    if (s.box) {
        s.box->removeFromParent();
        s.hook.disconnect();
        s = State{};
    }
    App* app = App::current();
    if (!shown || !app) return;
    s.app = app;
    s.box = std::make_shared<Sprite>();
    s.box->setTouchable(false);
    s.box->addChild(std::make_shared<Quad>(64, 28, 0x000000));
    s.box->getChildAt(0)->setAlpha(0.6);
    s.text = std::make_shared<TextField>(60, 26, "", TextField::DEFAULT_FONT, 10, 0xFFFFFF);
    s.text->setX(3);
    s.text->setY(1);
    s.text->setHAlign("left");
    s.box->addChild(s.text);
    app->stage().addChild(s.box);
    s.windowStartMs = app->getTimer();
    s.hook = app->addFrameHook(FramePhase::AfterDraw, update);
    // Fills in the text at once instead of waiting for the next draw.
    update();
}

bool StatsDisplay::isShown() { return state().box != nullptr; }

std::shared_ptr<Sprite> StatsDisplay::box() { return state().box; }

}  // namespace rt
