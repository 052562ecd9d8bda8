/*
 * Wraps a new PseudoNativeDialogWindow, which takes over the labels and the callback, and passes a
 * fixed true to AbstractDialog as the modal flag.
 */
#include "velvane/display/dialog/PseudoNativeDialog.h"

namespace velvane {

PseudoNativeDialog::PseudoNativeDialog(const std::string& title, const std::string& message,
                                       std::vector<std::string> labels, PseudoNativeDialogWindow::Callback callback)
    : AbstractDialog(std::make_shared<PseudoNativeDialogWindow>(title, message, std::move(labels), std::move(callback)),
                     true) {}

}  // namespace velvane
