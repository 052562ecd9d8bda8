#pragma once
// A drawn dialog showing a AlertDialogWindow, modal as requested.
#include <functional>
#include <string>
#include <vector>

#include "velvane/display/dialog/AbstractDialog.h"
#include "velvane/display/dialog/AlertDialogWindow.h"

namespace velvane {

class AlertDialog : public AbstractDialog {
public:
    AlertDialog(const std::string& title, const std::string& message, std::function<void()> callback = nullptr,
                bool modal = true, rt::TexturePtr texture = nullptr);
    const char* className() const override { return "AlertDialog"; }
};

}  // namespace velvane
