#pragma once
// A drawn dialog showing a ConfirmDialogWindow, modal as requested.
#include <functional>
#include <string>
#include <vector>

#include "velvane/display/dialog/AbstractDialog.h"
#include "velvane/display/dialog/ConfirmDialogWindow.h"

namespace velvane {

class ConfirmDialog : public AbstractDialog {
public:
    ConfirmDialog(const std::string& title, const std::string& message, std::function<void()> onOk,
                  std::function<void()> onCancel, bool modal = true);
    const char* className() const override { return "ConfirmDialog"; }
};

}  // namespace velvane
