#pragma once
// The framework's drawn modal dialogs: alert, alert with a picture, confirm, link notice and the
// pseudo-native stand-in of a native dialog. One shows at a time, laid directly on the stage
// above everything else and above every scene change; later requests wait and are shown newest
// first. The back key stays off while a dialog shows or any waits.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "runtime/display/Texture.h"
#include "velvane/display/dialog/AbstractDialog.h"
#include "velvane/display/dialog/DialogSymbol.h"

namespace velvane {

class DialogUtil {
public:
    // The holder name under which the dialogs keep the Director's back key off.
    static constexpr const char* BACK_KEY_HOLDER = "DialogUtil";

    // Construction fails: the class has static members only.
    DialogUtil();

    // One button per label; the callback gets the index of the touched one, at the touch.
    static void pseudoNative(const std::string& title, const std::string& message,
                             const std::vector<std::string>& labels, std::function<void(int)> callback);
    // One button; the callback runs after the dialog has closed.
    static void alert(const std::string& title, const std::string& message, std::function<void()> callback = nullptr,
                      bool modal = true, int offsetX = 0, int offsetY = 0);
    static void alertWithImage(const std::string& title, const std::string& message, rt::TexturePtr texture,
                               std::function<void()> callback = nullptr, bool modal = true, int offsetX = 0,
                               int offsetY = 0);
    // OK and cancel; after the close, onOk or onCancel runs.
    static void confirm(const std::string& title, const std::string& message, std::function<void()> onOk,
                        std::function<void()> onCancel, bool modal = true, int offsetX = 0, int offsetY = 0);
    // A notice whose first button opens the url in the system browser at the touch; after the
    // close, onNavigate or onClose runs.
    static void navigate(const std::string& title, const std::string& message, const std::string& url,
                         rt::TexturePtr texture, std::function<void()> onNavigate = nullptr,
                         std::function<void()> onClose = nullptr, bool modal = true, int offsetX = 0,
                         int offsetY = 0);
    // An alert titled "エラー": the message, a blank (one space) and the error's text.
    static void error(const std::string& message, const std::exception& error);

    // Whether any direct child of the stage is a drawn dialog.
    static bool isShowingDialog();
    static bool showing();
    static const std::vector<DialogSymbolPtr>& symbols();
    // The dialog DialogUtil put on the stage, or null.
    static AbstractDialogPtr currentDialog();

    // The runtime's text form of an error: "Name: message".
    static std::string errorText(const std::exception& error);

    // Tests: take the dialog off the stage and forget every request.
    static void resetForTest();

private:
    static void showDialog(const DialogSymbolPtr& symbol);
    static void onDialogClosed();
    static void updateBackKey();
};

}  // namespace velvane
