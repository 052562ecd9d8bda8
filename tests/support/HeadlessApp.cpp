/*
 * Drives an application without a window for tests, with time moving solely when a frame is
 * stepped. The constructor fills in the missing folders and hands the app a pointer to the
 * harness's own clock. Touches and keys go straight into the app between frames, while drawing
 * happens on request when pixels are read.
 */
#include "support/HeadlessApp.h"

#include "runtime/render/Renderer.h"

namespace rt::test {

HeadlessApp::HeadlessApp(AppOptions options) {
    options.headless = true;
    if (options.dataDir.empty()) {
        // The folder is declared before the app, so it is destroyed after it and still exists
        // while the app shuts down.
        tempDir_ = std::make_unique<TempDir>("purrloft-data");
        options.dataDir = tempDir_->path();
    }
    if (options.assetsDir.empty()) options.assetsDir = PURRLOFT_BUILD_ASSET_DIR;
    app_ = std::make_unique<App>(std::move(options), &clock_);
}

HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::stepFrame(double ms) { app_->stepFrame(ms); }

void HeadlessApp::stepFrames(int count, double ms) {
    for (int i = 0; i < count; ++i) app_->stepFrame(ms);
}

void HeadlessApp::advanceSeconds(double seconds, double frameMs) {
    // Frame ends are computed from the start, not summed, and the last one lands exactly on
    // the target, so a timer due at the target runs.
    const double start = clock_.runtimeMs();
    const double target = start + seconds * 1000.0;
    for (int k = 1; clock_.runtimeMs() < target; ++k) {
        double end = start + k * frameMs;
        // Half a second at the default frame length makes 30 frames. Rounding may put the 30th a
        // hair short of 500 ms; the tolerance moves it onto the target and avoids a tiny 31st
        // frame. For 0.02 seconds the frames are about 16.67 and 3.33 ms.
        if (end > target || target - end < 1e-6) end = target;
        app_->stepFrame(end - clock_.runtimeMs());
    }
}

void HeadlessApp::touchBegan(double x, double y, int id) { app_->injectStageTouch(TouchPhase::BEGAN, x, y, id); }

void HeadlessApp::touchMoved(double x, double y, int id) { app_->injectStageTouch(TouchPhase::MOVED, x, y, id); }

void HeadlessApp::touchEnded(double x, double y, int id) { app_->injectStageTouch(TouchPhase::ENDED, x, y, id); }

void HeadlessApp::tap(double x, double y, int id) {
    touchBegan(x, y, id);
    touchEnded(x, y, id);
}

void HeadlessApp::drag(double x0, double y0, double x1, double y1, int steps, int id) {
    touchBegan(x0, y0, id);
    for (int i = 1; i <= steps; ++i) {
        stepFrame();
        // From 0 to 100 in 5 steps the moves land on 20, 40, 60, 80 and 100, so the last move is
        // already at the end point. With 0 steps the loop is skipped, and no division takes place.
        const double f = static_cast<double>(i) / steps;
        touchMoved(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, id);
    }
    touchEnded(x1, y1, id);
}

bool HeadlessApp::pressKey(uint32_t keyCode, uint32_t charCode) { return app_->injectKey(keyCode, charCode); }

Bitmap HeadlessApp::frame() {
    Renderer* r = app_->renderer();
    // Draws the stage as it stands without moving the clock, so reading pixels does not advance
    // the app.
    r->render(app_->stage());
    return r->readPixels();
}

// The mask drops the top byte, so the result compares directly with a 0xRRGGBB value.
uint32_t HeadlessApp::pixel(int x, int y) { return frame().getPixel(x, y) & 0xFFFFFF; }

void HeadlessApp::screenshot(const std::string& path) { frame().writePng(path); }

}  // namespace rt::test
