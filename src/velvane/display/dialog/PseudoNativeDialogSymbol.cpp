/*
 * Holds the button labels and the index callback until create() builds the PseudoNativeDialog.
 * Modal flag and offsets are left to the base defaults, true and 0, so the dialog lands in the
 * stage centre.
 */
#include "velvane/display/dialog/PseudoNativeDialogSymbol.h"

#include "velvane/display/dialog/PseudoNativeDialog.h"

namespace velvane {

PseudoNativeDialogSymbol::PseudoNativeDialogSymbol(std::string title, std::string message,
                                                   std::vector<std::string> buttonLabels,
                                                   std::function<void(int)> callback)
    : DialogSymbol(std::move(title), std::move(message)),
      buttonLabels(std::move(buttonLabels)),
      callback(std::move(callback)) {}

AbstractDialogPtr PseudoNativeDialogSymbol::create() {
    return std::make_shared<PseudoNativeDialog>(title, message, buttonLabels, callback);
}

}  // namespace velvane
