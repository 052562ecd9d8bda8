/*
 * Holds the address, picture and two callbacks of a link notice until create() builds the
 * NavigationDialog. The base keeps the texts, the modal flag and the offsets, which DialogUtil
 * applies after the creation.
 */
#include "velvane/display/dialog/NavigationDialogSymbol.h"

#include "velvane/display/dialog/NavigationDialog.h"

namespace velvane {

NavigationDialogSymbol::NavigationDialogSymbol(std::string title, std::string message, std::string linkUrl,
                                               rt::TexturePtr texture, std::function<void()> callbackNavigate,
                                               std::function<void()> callbackClose, bool isModal, int offsetX,
                                               int offsetY)
    : DialogSymbol(std::move(title), std::move(message), isModal, offsetX, offsetY),
      linkUrl(std::move(linkUrl)),
      texture(std::move(texture)),
      callbackNavigate(std::move(callbackNavigate)),
      callbackClose(std::move(callbackClose)) {}

AbstractDialogPtr NavigationDialogSymbol::create() {
    // The picture comes after the callbacks here, but before them in this class's own constructor.
    return std::make_shared<NavigationDialog>(title, message, linkUrl, callbackNavigate, callbackClose, texture,
                                              isModal);
}

}  // namespace velvane
