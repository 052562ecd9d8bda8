/*
 * Declares the stored form of a link notice, which keeps everything its dialog needs so that the
 * dialog can be built later, when its turn comes.
 */
#pragma once
// A waiting request of a link notice.
#include <functional>
#include <string>

#include "runtime/display/Texture.h"
#include "velvane/display/dialog/DialogSymbol.h"

namespace velvane {

class NavigationDialogSymbol : public DialogSymbol {
public:
    NavigationDialogSymbol(std::string title, std::string message, std::string linkUrl, rt::TexturePtr texture,
                           std::function<void()> callbackNavigate, std::function<void()> callbackClose, bool isModal,
                           int offsetX, int offsetY);
    AbstractDialogPtr create() override;

    std::string linkUrl;
    rt::TexturePtr texture;
    // At most one of the two callbacks runs per dialog, once its close is complete.
    std::function<void()> callbackNavigate;
    std::function<void()> callbackClose;
};

}  // namespace velvane
