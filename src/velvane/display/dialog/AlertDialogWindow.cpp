/*
 * Builds the single-button window: a push only starts the close, and the callback runs from the
 * close-complete signal.
 */
#include "velvane/display/dialog/AlertDialogWindow.h"

#include "tovaro/display/UiHelper.h"

namespace velvane {

AlertDialogWindow::AlertDialogWindow(const std::string& title, const std::string& message,
                                     std::function<void()> callback, rt::TexturePtr banner)
    : AbstractDialogWindow(title, message, std::move(banner)), callback_(std::move(callback)) {
    sigCompleteClose(velvane_internal).add([this](Window&) {
        // The callback may be left out, and calling an empty std::function would throw.
        if (callback_) callback_();
    });
    // Called here because a base constructor cannot reach this override.
    placeButton(firstButtonY());
}

void AlertDialogWindow::placeButton(double firstButtonY) {
    ok_ = tovaro::UiHelper::createTovaroButton(OK_LABEL, BUTTON_FONT_SIZE, [this](const SpriteButtonPtr&) {
        if (!isClosing()) close(CLOSE_TIME);
    });
    ok_->setPosition((DIALOG_WIDTH - ok_->buttonWidth()) / 2, firstButtonY);
    addChild(ok_);
}

}  // namespace velvane
