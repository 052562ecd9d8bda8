/*
 * Declares the dialog whose buttons come from a list of labels. It offers no modal parameter,
 * unlike the other dialogs, and leaves buttons and callback to its window.
 */
#pragma once
// A drawn dialog showing a PseudoNativeDialogWindow, always modal.
#include <functional>
#include <string>
#include <vector>

#include "velvane/display/dialog/AbstractDialog.h"
#include "velvane/display/dialog/PseudoNativeDialogWindow.h"

namespace velvane {

class PseudoNativeDialog : public AbstractDialog {
public:
    PseudoNativeDialog(const std::string& title, const std::string& message, std::vector<std::string> labels,
                       PseudoNativeDialogWindow::Callback callback = nullptr);
    const char* className() const override { return "PseudoNativeDialog"; }
};

}  // namespace velvane
