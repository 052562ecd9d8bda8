#pragma once
// The system's modal dialogs (one button, or yes and no). Where they are unsupported, as on the
// desktop, callers draw their own dialogs instead.
#include <functional>
#include <string>

namespace rt::native {

class NativeDialogs {
public:
    // Receives the label of the button that dismissed the dialog.
    using Callback = std::function<void(const std::string& label)>;

    virtual ~NativeDialogs() = default;
    virtual bool isSupported() const = 0;
    // Throw IllegalOperationError where unsupported.
    virtual void showAlert(const std::string& title, const std::string& message, const std::string& button,
                           Callback onDismiss) = 0;
    virtual void showQuestion(const std::string& title, const std::string& message, const std::string& yesLabel,
                              const std::string& noLabel, Callback onDismiss) = 0;
};

// The desktop has none: isSupported() is false.
class UnsupportedDialogs : public NativeDialogs {
public:
    bool isSupported() const override { return false; }
    void showAlert(const std::string& title, const std::string& message, const std::string& button,
                   Callback onDismiss) override;
    void showQuestion(const std::string& title, const std::string& message, const std::string& yesLabel,
                      const std::string& noLabel, Callback onDismiss) override;
};

}  // namespace rt::native
