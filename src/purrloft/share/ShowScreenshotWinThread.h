#pragma once
// The screenshot window's flow as a cooperative thread: made, it takes touches from the
// running scene; then, one frame each, it captures the game area and darkens the stage, loads
// the share atlas and slides the window in; it waits for the close and then gives everything
// back. While the window is open the tab bar is held under the thread's name.
#include <functional>
#include <memory>
#include <string>

#include "runtime/data/Bitmap.h"
#include "runtime/display/Quad.h"
#include "runtime/threads/Thread.h"
#include "velvane/display/Scene.h"
#include "velvane/display/button/ImageButton.h"

namespace purrloft {

class ScreenShotDialog;

class ShowScreenshotWinThread : public rt::threads::Thread {
public:
    static constexpr double WINDOW_X = 10;
    static constexpr double WINDOW_START_Y = -400;
    static constexpr double WINDOW_Y = 15;
    static constexpr double SLIDE_SECONDS = 0.5;
    // The part of the stage captured: the header, the scene and the tab bar.
    static constexpr double CAPTURE_WIDTH = 320;
    static constexpr double CAPTURE_HEIGHT = 430;

    ShowScreenshotWinThread(std::string shareSentence, std::function<void()> onClosed);

    const std::shared_ptr<ScreenShotDialog>& window() const { return window_; }
    const velvane::ImageButtonPtr& closeButton() const { return closeButton_; }
    const rt::Bitmap& picture() const { return picture_; }

    // The rectangle of the capture, in whole pixels of a full capture of that size.
    struct Crop {
        int width, height;
    };
    static Crop cropFor(double contentScaleFactor, int fullWidth, int fullHeight);

protected:
    void run() override;
    void finalize() override;

private:
    void capture();
    void loadAtlas();
    void showWindow();
    void onSlidIn();
    // One step a frame until the window has been closed.
    void waitForClose();
    void save();
    void share();
    void close();

    std::string shareSentence_;
    std::function<void()> onClosed_;
    std::weak_ptr<velvane::Scene> scene_;
    bool sceneWasTouchable_ = true;
    rt::Bitmap picture_;
    double contentScale_ = 1;
    rt::QuadPtr darkQuad_;
    std::shared_ptr<ScreenShotDialog> window_;
    velvane::ImageButtonPtr closeButton_;
    bool closed_ = false;
    bool sharePending_ = false;
    bool savePending_ = false;
};

}  // namespace purrloft
