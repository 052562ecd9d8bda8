/*
 * Wraps a new ConfirmDialogWindow, which takes over both callbacks, and passes it with the modal
 * flag to AbstractDialog.
 */
#include "velvane/display/dialog/ConfirmDialog.h"

namespace velvane {

ConfirmDialog::ConfirmDialog(const std::string& title, const std::string& message, std::function<void()> onOk,
                             std::function<void()> onCancel, bool modal)
    : AbstractDialog(std::make_shared<ConfirmDialogWindow>(title, message, std::move(onOk), std::move(onCancel)),
                     modal) {}

}  // namespace velvane
