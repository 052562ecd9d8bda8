/*
 * Builds a window with two stacked buttons. The first opens the address at the push, the second
 * only closes; both record the choice in navigatePushed_, and the close-complete listener uses it
 * to pick the callback.
 */
#include "velvane/display/dialog/NavigationDialogWindow.h"

#include "runtime/app/SystemBrowser.h"
#include "tovaro/display/UiHelper.h"

namespace velvane {

NavigationDialogWindow::NavigationDialogWindow(const std::string& title, const std::string& message, std::string url,
                                               std::function<void()> onNavigate, std::function<void()> onClose,
                                               rt::TexturePtr banner)
    : AbstractDialogWindow(title, message, std::move(banner), NAVIGATION_BUTTON_HEIGHT),
      url_(std::move(url)),
      onNavigate_(std::move(onNavigate)),
      onClose_(std::move(onClose)) {
    sigCompleteClose(velvane_internal).add([this](Window&) {
        // The flag starts false, so a close that no button started runs onClose_.
        auto& callback = navigatePushed_ ? onNavigate_ : onClose_;
        if (callback) callback();
    });
    placeButton(firstButtonY());
}

void NavigationDialogWindow::placeButton(double firstButtonY) {
    navigate_ = tovaro::UiHelper::createTovaroButton(NAVIGATE_LABEL, 21, [this](const SpriteButtonPtr&) {
        // Keeps a second push during the close from opening the address again.
        if (isClosing()) return;
        rt::SystemBrowser::navigateToURL(url_);
        navigatePushed_ = true;
        close(CLOSE_TIME);
    }, std::nullopt, std::nullopt, 280, 38);
    close_ = tovaro::UiHelper::createTovaroButton(CLOSE_LABEL, 21, [this](const SpriteButtonPtr&) {
        if (isClosing()) return;
        navigatePushed_ = false;
        close(CLOSE_TIME);
    }, std::nullopt, std::nullopt, 280, 38);
    navigate_->setPosition(10, firstButtonY);
    // The close button sits 50 below the first: with firstButtonY at 200 it lands at 250.
    close_->setPosition(10, firstButtonY + 50);
    addChild(navigate_);
    addChild(close_);
}

}  // namespace velvane
