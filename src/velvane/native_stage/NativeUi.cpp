/*
 * Shows confirm and question dialogs through the native extension when one is set and reports
 * support, and through DialogUtil's drawn dialogs otherwise; toasts go to the Director. Both
 * routes lead to the same callbacks, which may be empty. The extension and the default label sit
 * in one process-wide state, so a change counts for dialogs opened afterwards.
 */
#include "velvane/native_stage/NativeUi.h"

#include "runtime/base/Error.h"
#include "runtime/native/NativeDialogs.h"
#include "velvane/Director.h"
#include "velvane/display/dialog/DialogUtil.h"

namespace velvane {

namespace {

struct State {
    std::string defaultButtonLabel = "OK";
    std::shared_ptr<rt::native::NativeDialogs> dialogs;
};

State& state() {
    static State s;
    return s;
}

// Asked again for each dialog, so the route can differ from one to the next. The pointer is
// borrowed from the shared state and is not to be kept, since setNativeDialogs may replace its
// owner.
rt::native::NativeDialogs* supportedDialogs() {
    const auto& dialogs = state().dialogs;
    return dialogs && dialogs->isSupported() ? dialogs.get() : nullptr;
}

}  // namespace

NativeUi::NativeUi() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

const std::string& NativeUi::defaultButtonLabel() { return state().defaultButtonLabel; }
void NativeUi::setDefaultButtonLabel(const std::string& label) { state().defaultButtonLabel = label; }

void NativeUi::showConfirmDialog(const std::string& title, const std::string& message,
                                 const std::optional<std::string>& label, std::function<void()> callback) {
    // Only a missing label takes the default; an empty string that was passed in is used as it
    // stands.
    const std::string button = label ? *label : defaultButtonLabel();
    if (rt::native::NativeDialogs* dialogs = supportedDialogs()) {
        // The callback is captured by copy because the answer may come after this method has
        // returned.
        dialogs->showAlert(title, message, button, [callback](const std::string&) {
            if (callback) callback();
        });
        return;
    }
    DialogUtil::pseudoNative(title, message, {button}, [callback](int) {
        if (callback) callback();
    });
}

void NativeUi::showQuestionDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                                  const std::string& noLabel, std::function<void()> onYes,
                                  std::function<void()> onNo) {
    if (rt::native::NativeDialogs* dialogs = supportedDialogs()) {
        dialogs->showQuestion(title, message, yesLabel, noLabel, [yesLabel, onYes, onNo](const std::string& chosen) {
            // The answer is matched by label, so the two labels must differ: were both "OK",
            // either button would run onYes.
            const auto& callback = chosen == yesLabel ? onYes : onNo;
            if (callback) callback();
        });
        return;
    }
    DialogUtil::pseudoNative(title, message, {yesLabel, noLabel}, [onYes, onNo](int index) {
        // The index follows the label list passed above, 0 for yes and 1 for no; another index
        // runs neither callback.
        if (index == 0 && onYes) onYes();
        if (index == 1 && onNo) onNo();
    });
}

void NativeUi::toast(const std::string& text, double seconds) { Director::instance().alert(text, seconds); }

void NativeUi::setNativeDialogs(std::shared_ptr<rt::native::NativeDialogs> dialogs) {
    // Null is accepted and sends later dialogs to the drawn route.
    state().dialogs = std::move(dialogs);
}

const std::shared_ptr<rt::native::NativeDialogs>& NativeUi::nativeDialogs() { return state().dialogs; }

void NativeUi::resetForTest() { state() = State{}; }

}  // namespace velvane
