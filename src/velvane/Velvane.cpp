/*
 * Letterboxes a logical stage of fixed size into the screen and brings up the display root. The
 * init call stores the stage and its size in one shared state, fits the viewport, adds the root
 * and then sends the completion signal. The fitting step runs again on each resize and reads that
 * state, so the size must be stored first. Coordinate conversion prefers the renderer's live
 * values and falls back to the stored viewport when there is no renderer.
 */
#include "velvane/Velvane.h"

#include <cmath>
#include <memory>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "velvane/Director.h"
#include "velvane/DirectorSprite.h"
#include "velvane/delay/DelayedFunctionCaller.h"
#include "velvane/native_stage/StageTextHelper.h"

namespace velvane {

namespace {
struct State {
    rt::Stage* stage = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    rt::Rectangle viewPort;
    rt::ScopedConnection resize;
};
State& state() {
    static State s;
    return s;
}
rt::Signal<>& completeSignal() {
    static rt::Signal<> signal;
    return signal;
}
rt::Renderer* renderer() {
    rt::App* app = rt::App::current();
    return app ? app->renderer() : nullptr;
}
void fitInto(int sw, int sh) {
    State& s = state();
    const int width = static_cast<int>(s.width), height = static_cast<int>(s.height);
    s.viewPort = Velvane::fitViewPort(sw, sh, width, height);
    if (rt::Renderer* r = renderer()) {
        r->setViewPort(s.viewPort);
        r->setStageSize(width, height);
    }
    // The native fields lie over the stage in screen pixels: they move with it.
    StageTextHelper::followViewPort();
}
}  // namespace

Velvane::Velvane() { throw rt::Error("インスタンスは作成できません"); }

// The tighter dimension fills the screen and the other is scaled and centred. A 640 x 960 stage
// (ratio 1.5) on a 1080 x 1920 screen (about 1.78) keeps the width, gets height 1080 / 640 * 960 =
// 1620 and starts at y = (1920 - 1620) / 2 = 150. Equal ratios fill the screen without bars.
rt::Rectangle Velvane::fitViewPort(int sw, int sh, int width, int height) {
    const double stageRatio = static_cast<double>(height) / width;
    const double screenRatio = static_cast<double>(sh) / sw;
    double vw = sw, vh = sh;
    if (stageRatio < screenRatio) {
        vh = std::trunc(static_cast<double>(sw) / width * height);
    } else if (stageRatio > screenRatio) {
        vw = std::trunc(static_cast<double>(sh) / height * width);
    }
    return {std::trunc((sw - vw) / 2), std::trunc((sh - vh) / 2), vw, vh};
}

void Velvane::init(rt::Stage& stage, int width, int height, std::function<void()> callback) {
    State& s = state();
    s.stage = &stage;
    s.width = static_cast<uint32_t>(width);
    s.height = static_cast<uint32_t>(height);
    // Registered before the dispatch at the end of this method, or the callback would miss it.
    if (callback) completeSignal().addOnce(std::move(callback));

    stage.setColor(0x000000);
    stage.setStageSize(width, height);

    rt::App* app = rt::App::current();
    fitInto(app ? app->screenWidth() : width, app ? app->screenHeight() : height);
    // A desktop window can be resized; the stage stays letterboxed in it.
    if (app) s.resize = app->sigResize().add([](int sw, int sh) { fitInto(sw, sh); });

    auto root = std::make_shared<DirectorSprite>();
    stage.addChild(root);
    completeSignal().dispatch();
}

uint32_t Velvane::stageWidth() { return state().width; }
uint32_t Velvane::stageHeight() { return state().height; }
rt::Stage* Velvane::nativeStage() { return state().stage; }
rt::Signal<>& Velvane::sigCompleteInit() { return completeSignal(); }

rt::Rectangle Velvane::viewPort() {
    if (rt::Renderer* r = renderer()) return r->viewPort();
    return state().viewPort;
}

namespace {
// Without a renderer the scale comes from the fitted width, 1080 / 640 = 1.6875 for example;
// before init the width is 0 and the scale is 1.
double contentScale() {
    if (rt::Renderer* r = renderer()) return r->contentScaleFactor();
    const State& s = state();
    return s.width ? s.viewPort.width / s.width : 1;
}
}  // namespace

int Velvane::toNativeX(int x) { return rt::toInt32(viewPort().x + contentScale() * x); }
int Velvane::toNativeY(int y) { return rt::toInt32(viewPort().y + contentScale() * y); }

void Velvane::resetForTest() {
    Director::resetForTest();
    DelayedFunctionCaller::resetForTest();
    state().resize.disconnect();
    state() = State{};
    // The signal lives outside State, so resetting the state alone would leave its listeners
    // connected.
    completeSignal().removeAll();
}

}  // namespace velvane
