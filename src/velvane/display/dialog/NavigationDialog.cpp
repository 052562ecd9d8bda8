/*
 * Wraps a new NavigationDialogWindow, moving the address, both callbacks and the picture into it.
 * AbstractDialog gets the finished window and the modal flag, and this class adds no behaviour
 * beyond that.
 */
#include "velvane/display/dialog/NavigationDialog.h"

namespace velvane {

NavigationDialog::NavigationDialog(const std::string& title, const std::string& message, std::string url,
                                   std::function<void()> onNavigate, std::function<void()> onClose,
                                   rt::TexturePtr texture, bool modal)
    : AbstractDialog(std::make_shared<NavigationDialogWindow>(title, message, std::move(url), std::move(onNavigate),
                                                              std::move(onClose), std::move(texture)),
                     modal) {}

}  // namespace velvane
