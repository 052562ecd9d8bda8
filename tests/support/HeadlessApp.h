#pragma once
// A headless rt::App on a manual clock, for tests: frame stepping, touches and keys in stage
// points, pixels of the drawn target and screenshots. Its data folder is a fresh temporary one
// (removed afterwards) unless the options name one; its assets are the build's.
//
//   rt::test::HeadlessApp h;
//   h.stage().addChild(quad);
//   h.tap(20, 30);               // began + ended at once, outside a frame
//   h.advanceSeconds(0.5);       // 30 frames of 1/60 s on the manual clock
//   EXPECT_EQ(h.pixel(40, 60), 0xFF0000u);
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/app/App.h"
#include "runtime/data/Bitmap.h"
#include "support/TempDir.h"

namespace rt::test {

class HeadlessApp {
public:
    static constexpr double FRAME_MS = 1000.0 / 60.0;

    // headless is forced; an empty dataDir becomes a fresh temporary folder and an empty
    // assetsDir the build's asset folder. The app does not draw on its own (see frame()).
    explicit HeadlessApp(AppOptions options = {});
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    App& app() { return *app_; }
    ManualClock& clock() { return clock_; }
    Stage& stage() { return app_->stage(); }
    const std::string& dataDir() const { return app_->options().dataDir; }
    std::string assetsDir() const { return app_->assetsDir(); }

    // One frame after moving the clock by ms.
    void stepFrame(double ms = FRAME_MS);
    void stepFrames(int count, double ms = FRAME_MS);
    // Frames of frameMs until `seconds` have passed; the last one is shorter when needed.
    void advanceSeconds(double seconds, double frameMs = FRAME_MS);

    // Touches in stage points, delivered at once, as the platform delivers input between frames.
    void touchBegan(double x, double y, int id = 0);
    void touchMoved(double x, double y, int id = 0);
    void touchEnded(double x, double y, int id = 0);
    // Began and ended at one point, no frame between.
    void tap(double x, double y, int id = 0);
    // Began at the start; then `steps` times a frame and a move along the line; ended at the end.
    void drag(double x0, double y0, double x1, double y1, int steps = 5, int id = 0);

    // Key down then up; true when a listener consumed the key down.
    bool pressKey(uint32_t keyCode, uint32_t charCode = 0);
    bool pressBack() { return pressKey(Keyboard::BACK); }

    // The whole target (bands included), drawn now.
    Bitmap frame();
    // 0xRRGGBB of one pixel of the target, drawn now (the target is opaque).
    uint32_t pixel(int x, int y);
    // Writes frame() as a PNG, to look at with an image viewer.
    void screenshot(const std::string& path);

private:
    std::unique_ptr<TempDir> tempDir_;
    ManualClock clock_;
    std::unique_ptr<App> app_;
};

}  // namespace rt::test
