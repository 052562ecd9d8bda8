/*
 * Builds a two-button window in which a push records the choice and starts the close. The
 * close-complete listener then reads that record and runs the matching callback.
 */
#include "velvane/display/dialog/ConfirmDialogWindow.h"

#include "tovaro/display/UiHelper.h"

namespace velvane {

ConfirmDialogWindow::ConfirmDialogWindow(const std::string& title, const std::string& message,
                                         std::function<void()> onOk, std::function<void()> onCancel)
    : AbstractDialogWindow(title, message), onOk_(std::move(onOk)), onCancel_(std::move(onCancel)) {
    sigCompleteClose(velvane_internal).add([this](Window&) {
        // okPushed_ starts false, so a close that no button started counts as cancel.
        auto& callback = okPushed_ ? onOk_ : onCancel_;
        if (callback) callback();
    });
    placeButton(firstButtonY());
}

void ConfirmDialogWindow::placeButton(double firstButtonY) {
    auto pushed = [this](bool ok) {
        // The first push decides: a later one must not change okPushed_ while the window closes.
        if (isClosing()) return;
        okPushed_ = ok;
        close(CLOSE_TIME);
    };
    ok_ = tovaro::UiHelper::createTovaroButton(OK_LABEL, BUTTON_FONT_SIZE,
                                               [pushed](const SpriteButtonPtr&) { pushed(true); });
    cancel_ = tovaro::UiHelper::createTovaroButton(CANCEL_LABEL, BUTTON_FONT_SIZE,
                                                   [pushed](const SpriteButtonPtr&) { pushed(false); });
    // The buttons are centred on the quarter points: were DIALOG_WIDTH 280 and each button 100
    // wide, x would be 20 and 160.
    ok_->setPosition(DIALOG_WIDTH / 4.0 - ok_->buttonWidth() / 2, firstButtonY);
    cancel_->setPosition(DIALOG_WIDTH * 3 / 4.0 - cancel_->buttonWidth() / 2, firstButtonY);
    addChild(ok_);
    addChild(cancel_);
}

}  // namespace velvane
