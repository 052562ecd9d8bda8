#pragma once
// A waiting request of a confirmation with OK and cancel.
#include <functional>
#include <string>

#include "velvane/display/dialog/DialogSymbol.h"

namespace velvane {

class ConfirmDialogSymbol : public DialogSymbol {
public:
    ConfirmDialogSymbol(std::string title, std::string message, std::function<void()> callbackOk,
                        std::function<void()> callbackCancel, bool isModal, int offsetX, int offsetY);
    AbstractDialogPtr create() override;

    std::function<void()> callbackOk;
    std::function<void()> callbackCancel;
};

}  // namespace velvane
