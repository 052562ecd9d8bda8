#pragma once
// A dialog window with an OK and a cancel button side by side; after its close, onOk or
// onCancel runs.
#include <functional>
#include <string>

#include "velvane/display/button/SpriteButton.h"
#include "velvane/display/dialog/AbstractDialogWindow.h"

namespace velvane {

class ConfirmDialogWindow : public AbstractDialogWindow {
public:
    static constexpr double CLOSE_TIME = 0.15;
    static constexpr const char* OK_LABEL = "   O K   ";
    static constexpr const char* CANCEL_LABEL = "キャンセル";

    ConfirmDialogWindow(const std::string& title, const std::string& message, std::function<void()> onOk,
                        std::function<void()> onCancel);

    const SpriteButtonPtr& okButton() const { return ok_; }
    const SpriteButtonPtr& cancelButton() const { return cancel_; }
    const char* className() const override { return "ConfirmDialogWindow"; }

protected:
    void placeButton(double firstButtonY) override;

private:
    std::function<void()> onOk_, onCancel_;
    SpriteButtonPtr ok_, cancel_;
    bool okPushed_ = false;
};

}  // namespace velvane
