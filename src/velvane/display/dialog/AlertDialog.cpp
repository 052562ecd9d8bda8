/*
 * Only builds the AlertDialogWindow, which receives the callback and the picture; opening and
 * removal are left to AbstractDialog.
 */
#include "velvane/display/dialog/AlertDialog.h"

namespace velvane {

AlertDialog::AlertDialog(const std::string& title, const std::string& message, std::function<void()> callback,
                         bool modal, rt::TexturePtr texture)
    : AbstractDialog(std::make_shared<AlertDialogWindow>(title, message, std::move(callback), std::move(texture)),
                     modal) {}

}  // namespace velvane
