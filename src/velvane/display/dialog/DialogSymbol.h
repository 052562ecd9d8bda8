#pragma once
// A drawn-dialog request that waits for its turn: it keeps what the dialog needs and creates the
// dialog when DialogUtil shows it.
#include <memory>
#include <string>

#include "velvane/display/dialog/AbstractDialog.h"

namespace velvane {

class DialogSymbol {
public:
    DialogSymbol(std::string title, std::string message, bool isModal = true, int offsetX = 0, int offsetY = 0)
        : title(std::move(title)), message(std::move(message)), isModal(isModal), offsetX(offsetX), offsetY(offsetY) {}
    virtual ~DialogSymbol() = default;

    // Subclasses make their dialog; the base throws an illegal-operation error.
    virtual AbstractDialogPtr create();

    std::string title;
    std::string message;
    bool isModal;
    int offsetX;
    int offsetY;
};

using DialogSymbolPtr = std::shared_ptr<DialogSymbol>;

}  // namespace velvane
