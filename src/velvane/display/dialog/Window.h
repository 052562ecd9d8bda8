#pragma once
// A framed window that opens by growing from its centre and closes by shrinking. Its title is a
// native text field laid over the stage, shown once the window has fully opened and gone as soon
// as it starts to close; every placeholder native field of the app is hidden while it is open.
// Its centre is drawn 25 points above its position. A closing window takes no touches, and each
// window sends sigCompleteClose once.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/base/Geom.h"
#include "runtime/signals/Signal.h"
#include "velvane/VelvaneInternal.h"
#include "velvane/display/VelvaneSprite.h"
#include "velvane/display/dialog/WindowView.h"

namespace rt::native {
class NativeTextField;
}

namespace velvane {

class Window : public VelvaneSprite {
public:
    using WindowSignal = rt::Signal<Window&>;
    using NativeField = std::shared_ptr<rt::native::NativeTextField>;

    static constexpr uint32_t HEADER_HEIGHT = 44;
    static constexpr uint32_t MARGIN_BOTTOM_HEADER = 12;

    // Hidden and untouchable until opened.
    Window(uint32_t width, uint32_t height, std::string title);
    ~Window() override;

    // Adds the window to the parent (unless it is a child already) and grows it over showTime
    // seconds of the shared animation clock; 0 completes the opening at once.
    void open(rt::DisplayObjectContainer* parent = nullptr, double showTime = 0);
    // Takes the texts away at once and shrinks the window over closeTime seconds; a window that
    // is closing already ignores it.
    void close(double closeTime = 0);

    double winWidth() const { return winWidth_; }
    double winHeight() const { return winHeight_; }
    const std::string& title() const { return _title; }
    bool isOpened() const { return opened_; }
    bool isClosing() const { return closing_; }
    // The title field while it is shown, else null.
    const NativeField& stTitle() const { return stTitle_; }
    const std::shared_ptr<WindowView>& view() const { return view_; }

    WindowSignal& sigCompleteOpen(VelvaneInternal) { return _sigCompleteOpen; }
    WindowSignal& sigCompleteClose(VelvaneInternal) { return _sigCompleteClose; }

    // Takes any native field still shown away with it.
    void dispose() override;
    const char* className() const override { return "Window"; }

protected:
    virtual void showObjects() {}
    virtual void hideObjects() {}
    virtual void showText();
    virtual void hideText();

    // The window's top-left corner in stage coordinates.
    rt::Point stageOrigin() const;

private:
    void completeOpen();
    void completeClose();

    double winWidth_;
    double winHeight_;
    std::string _title;
    std::shared_ptr<WindowView> view_;
    NativeField stTitle_;
    WindowSignal _sigCompleteOpen;
    WindowSignal _sigCompleteClose;
    bool opened_ = false;
    bool closing_ = false;
    bool closed_ = false;
    bool textsHidden_ = false;
};

using WindowPtr = std::shared_ptr<Window>;

}  // namespace velvane
