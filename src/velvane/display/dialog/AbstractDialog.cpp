#include "velvane/display/dialog/AbstractDialog.h"

#include "velvane/Velvane.h"
#include "velvane/display/helper/QuadUtil.h"

namespace velvane {

AbstractDialog::AbstractDialog(std::shared_ptr<AbstractDialogWindow> window, bool isModal)
    : window_(std::move(window)), isModal_(isModal) {
    // Subscribed before anyone who waits for the dialog, so it is off the stage when they run.
    window_->sigCompleteClose(velvane_internal).add([this](Window&) {
        auto keep = self();
        removeFromParent();
    });
    sigAddedToStage().add([this](rt::Event&) { onAddedToStage(); });
}

void AbstractDialog::onAddedToStage() {
    if (shown_) return;
    shown_ = true;
    if (isModal_) {
        modalLayer_ = QuadUtil::createStageSizeQuad(0x000000, 0);
        modalLayer_->setPosition(-(Velvane::stageWidth() / 2.0), -(Velvane::stageHeight() / 2.0));
        addChild(modalLayer_);
    }
    addChild(window_);
    window_->open(this, OPEN_TIME);
}

}  // namespace velvane
