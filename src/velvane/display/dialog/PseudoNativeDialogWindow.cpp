/*
 * Creates one button per label and stores the label's index in the button's data. All pushes go to
 * onPush, which reads the index back and reports it.
 */
#include "velvane/display/dialog/PseudoNativeDialogWindow.h"

#include "tovaro/display/UiHelper.h"

namespace velvane {

PseudoNativeDialogWindow::PseudoNativeDialogWindow(const std::string& title, const std::string& message,
                                                   std::vector<std::string> labels, Callback callback)
    : AbstractDialogWindow(title, message), labels_(std::move(labels)), callback_(std::move(callback)) {
    placeButton(firstButtonY());
}

void PseudoNativeDialogWindow::placeButton(double firstButtonY) {
    for (size_t i = 0; i < labels_.size(); ++i) {
        auto button = tovaro::UiHelper::createTovaroButton(labels_[i], BUTTON_FONT_SIZE,
                                                           [this](const SpriteButtonPtr& b) { onPush(b); });
        rt::Value data = rt::Value::object();
        data.asObject().set("index", static_cast<int32_t>(i));
        button->data = data;
        // The remainder picks the column and the whole-number quotient the row: index 3 gives x
        // 160 and y firstButtonY + 50.
        button->setPosition(20 + 140.0 * (i % 2), firstButtonY + 50.0 * (i / 2));
        addChild(button);
        buttons_.push_back(button);
    }
}

void PseudoNativeDialogWindow::onPush(const SpriteButtonPtr& button) {
    if (isClosing()) return;
    const int index = button->data.getInt("index", 0);
    // The close starts before the callback runs, so a push arriving during the callback is already
    // turned away by isClosing().
    close(CLOSE_TIME);
    if (callback_) callback_(index);
}

}  // namespace velvane
