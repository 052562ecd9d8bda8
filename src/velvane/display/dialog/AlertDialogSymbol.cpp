/*
 * Holds an alert's texts, picture and callback until create() builds the AlertDialog from them.
 * The offsets stay in the base, where DialogUtil reads them for the position.
 */
#include "velvane/display/dialog/AlertDialogSymbol.h"

#include "velvane/display/dialog/AlertDialog.h"

namespace velvane {

AlertDialogSymbol::AlertDialogSymbol(std::string title, std::string message, rt::TexturePtr texture,
                                     std::function<void()> callback, bool isModal, int offsetX, int offsetY)
    : DialogSymbol(std::move(title), std::move(message), isModal, offsetX, offsetY),
      texture(std::move(texture)),
      callback(std::move(callback)) {}

AbstractDialogPtr AlertDialogSymbol::create() {
    // The picture goes last here, while this class's own constructor takes it before the callback.
    return std::make_shared<AlertDialog>(title, message, callback, isModal, texture);
}

}  // namespace velvane
