#pragma once
// A waiting request of an alert, with or without a picture.
#include <functional>
#include <string>

#include "runtime/display/Texture.h"
#include "velvane/display/dialog/DialogSymbol.h"

namespace velvane {

class AlertDialogSymbol : public DialogSymbol {
public:
    AlertDialogSymbol(std::string title, std::string message, rt::TexturePtr texture, std::function<void()> callback,
                      bool isModal, int offsetX, int offsetY);
    AbstractDialogPtr create() override;

    rt::TexturePtr texture;
    std::function<void()> callback;
};

}  // namespace velvane
