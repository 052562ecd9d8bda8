#pragma once
// The operating system's modal dialogs, one button or yes and no, taken from the native-dialog
// extension where it is supported and drawn (DialogUtil::pseudoNative) elsewhere; and the toast.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt::native {
class NativeDialogs;
}

namespace velvane {

class NativeUi {
public:
    // Construction fails: the class has static members only.
    NativeUi();

    // The label of a one-button dialog given none: "OK".
    static const std::string& defaultButtonLabel();
    static void setDefaultButtonLabel(const std::string& label);

    // One button; the callback runs when it is dismissed.
    static void showConfirmDialog(const std::string& title, const std::string& message,
                                  const std::optional<std::string>& label = std::nullopt,
                                  std::function<void()> callback = nullptr);
    // Two buttons. The native dialog reports the chosen label: the yes label runs onYes, any other
    // onNo; the drawn one reports the index.
    static void showQuestionDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                                   const std::string& noLabel, std::function<void()> onYes = nullptr,
                                   std::function<void()> onNo = nullptr);
    // The display root's toast line for that many seconds of frame time.
    static void toast(const std::string& text, double seconds = 2);

    // The extension the platform's start-up made, or null; used only while it is supported.
    static void setNativeDialogs(std::shared_ptr<rt::native::NativeDialogs> dialogs);
    static const std::shared_ptr<rt::native::NativeDialogs>& nativeDialogs();

    // Tests: no extension and the default label.
    static void resetForTest();
};

}  // namespace velvane
