#pragma once
// A drawn dialog: one dialog window and, when modal, an invisible stage-size layer under it that
// takes every touch outside the window. Added to the stage, it opens its window over 0.2 s; when
// the window's close completes, it removes itself from its parent.
#include <cstdint>
#include <memory>

#include "runtime/display/Quad.h"
#include "velvane/display/VelvaneSprite.h"
#include "velvane/display/dialog/AbstractDialogWindow.h"

namespace velvane {

class AbstractDialog : public VelvaneSprite {
public:
    static constexpr double OPEN_TIME = 0.2;

    AbstractDialog(std::shared_ptr<AbstractDialogWindow> window, bool isModal);

    uint32_t dialogWidth() const { return window_->dialogWidth(); }
    uint32_t dialogHeight() const { return window_->dialogHeight(); }
    bool isModal() const { return isModal_; }
    const std::shared_ptr<AbstractDialogWindow>& window() const { return window_; }
    // The invisible layer of a modal dialog once it is on the stage, else null.
    const rt::QuadPtr& modalLayer() const { return modalLayer_; }

    Window::WindowSignal& sigCompleteOpen() { return window_->sigCompleteOpen(velvane_internal); }
    Window::WindowSignal& sigCompleteClose() { return window_->sigCompleteClose(velvane_internal); }

    const char* className() const override { return "AbstractDialog"; }

private:
    void onAddedToStage();

    std::shared_ptr<AbstractDialogWindow> window_;
    bool isModal_;
    bool shown_ = false;
    rt::QuadPtr modalLayer_;
};

using AbstractDialogPtr = std::shared_ptr<AbstractDialog>;

}  // namespace velvane
