/*
 * Records each dialog instead of showing it and plays the user's answer. The show methods all go
 * through open(); dismissals come from the test directly or from step(), which takes labels from a
 * script, once per frame when an app is given. Dialogs stay recorded after they are answered.
 */
#include "runtime/native/FakeDialogs.h"

#include <algorithm>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"

namespace rt::native {

FakeDialogs::FakeDialogs(bool supported, App* app) : supported_(supported) {
    if (app) hook_ = app->addFrameHook(FramePhase::Deliver, [this] { step(); });
}

// shown_ and callbacks_ grow together, so one index finds both a dialog and its callback.
void FakeDialogs::open(Shown shown, Callback onDismiss) {
    if (!supported_) throw IllegalOperationError("Native dialogs are not supported on this system");
    shown_.push_back(std::move(shown));
    callbacks_.push_back(std::move(onDismiss));
}

void FakeDialogs::showAlert(const std::string& title, const std::string& message, const std::string& button,
                            Callback onDismiss) {
    open(Shown{"alert", title, message, {button}}, std::move(onDismiss));
}

void FakeDialogs::showQuestion(const std::string& title, const std::string& message, const std::string& yesLabel,
                               const std::string& noLabel, Callback onDismiss) {
    open(Shown{"question", title, message, {yesLabel, noLabel}}, std::move(onDismiss));
}

int FakeDialogs::numOpen() const {
    return static_cast<int>(std::count_if(shown_.begin(), shown_.end(), [](const Shown& s) { return s.open; }));
}

void FakeDialogs::dismiss(const std::string& label) {
    // With several dialogs open, the one opened first is answered first.
    auto it = std::find_if(shown_.begin(), shown_.end(), [](const Shown& s) { return s.open; });
    if (it == shown_.end()) throw IllegalOperationError("No native dialog is open");
    if (std::find(it->labels.begin(), it->labels.end(), label) == it->labels.end())
        throw IllegalOperationError("The dialog has no button " + label);
    // Marked closed before the callback runs, so numOpen() called from there no longer counts it.
    it->open = false;
    it->answer = label;
    // The callback may open another dialog, which moves the vectors.
    Callback cb = std::move(callbacks_[static_cast<size_t>(it - shown_.begin())]);
    if (cb) cb(label);
}

void FakeDialogs::dismissWithButton(size_t index) {
    auto it = std::find_if(shown_.begin(), shown_.end(), [](const Shown& s) { return s.open; });
    if (it == shown_.end()) throw IllegalOperationError("No native dialog is open");
    if (index >= it->labels.size()) throw IllegalOperationError("The dialog has no such button");
    dismiss(it->labels[index]);
}

void FakeDialogs::step() {
    // With one dialog open and two labels scripted, a callback that opens a second dialog leaves
    // the second label for the next step.
    int open = numOpen();
    // Only dialogs open before this step are answered in it.
    while (open-- > 0 && !script_.empty()) {
        std::string label = script_.front();
        // Removed before dismiss(), so a label that matches no button is used up even though
        // dismiss() throws.
        script_.pop_front();
        dismiss(label);
    }
}

}  // namespace rt::native
