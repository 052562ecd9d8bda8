/*
 * Holds both callbacks of a confirmation until create() builds the ConfirmDialog. The offsets are
 * not passed on, as DialogUtil applies them to the finished dialog.
 */
#include "velvane/display/dialog/ConfirmDialogSymbol.h"

#include "velvane/display/dialog/ConfirmDialog.h"

namespace velvane {

ConfirmDialogSymbol::ConfirmDialogSymbol(std::string title, std::string message, std::function<void()> callbackOk,
                                         std::function<void()> callbackCancel, bool isModal, int offsetX, int offsetY)
    : DialogSymbol(std::move(title), std::move(message), isModal, offsetX, offsetY),
      callbackOk(std::move(callbackOk)),
      callbackCancel(std::move(callbackCancel)) {}

AbstractDialogPtr ConfirmDialogSymbol::create() {
    // The callbacks are copied, not moved, so the symbol keeps its own.
    return std::make_shared<ConfirmDialog>(title, message, callbackOk, callbackCancel, isModal);
}

}  // namespace velvane
