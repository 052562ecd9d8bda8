/*
 * Declares the dialog around a link notice; the address, picture and callbacks go to its window,
 * and the class itself stores nothing.
 */
#pragma once
// A drawn dialog showing a NavigationDialogWindow, modal as requested.
#include <functional>
#include <string>
#include <vector>

#include "velvane/display/dialog/AbstractDialog.h"
#include "velvane/display/dialog/NavigationDialogWindow.h"

namespace velvane {

class NavigationDialog : public AbstractDialog {
public:
    // Both callbacks must be given, though either may be empty, as the window checks before
    // calling.
    NavigationDialog(const std::string& title, const std::string& message, std::string url,
                     std::function<void()> onNavigate, std::function<void()> onClose, rt::TexturePtr texture = nullptr,
                     bool modal = true);
    const char* className() const override { return "NavigationDialog"; }
};

}  // namespace velvane
