#pragma once
// Native dialogs for tests: supported or not as a test chooses, recording every dialog and
// answering as scripted (on the next step) or as the test taps.
#include <deque>
#include <string>
#include <vector>

#include "runtime/native/NativeDialogs.h"
#include "runtime/signals/Signal.h"

namespace rt {
class App;
}

namespace rt::native {

class FakeDialogs : public NativeDialogs {
public:
    struct Shown {
        std::string kind;  // "alert" or "question"
        std::string title;
        std::string message;
        std::vector<std::string> labels;
        bool open = true;
        std::string answer;  // the label chosen, once closed
    };

    // With an app, scripted answers come in its Deliver phase; without one, call step().
    explicit FakeDialogs(bool supported = true, App* app = nullptr);

    bool isSupported() const override { return supported_; }
    void setSupported(bool supported) { supported_ = supported; }
    void showAlert(const std::string& title, const std::string& message, const std::string& button,
                   Callback onDismiss) override;
    void showQuestion(const std::string& title, const std::string& message, const std::string& yesLabel,
                      const std::string& noLabel, Callback onDismiss) override;

    const std::vector<Shown>& shown() const { return shown_; }
    int numOpen() const;
    // The player taps a button of the oldest open dialog. Throws IllegalOperationError when no
    // dialog is open or it has no such button.
    void dismiss(const std::string& label);
    void dismissWithButton(size_t index);
    // The next open dialogs are answered with these labels, one each, on the next step.
    void answerNext(const std::string& label) { script_.push_back(label); }
    void step();

private:
    void open(Shown shown, Callback onDismiss);
    bool supported_;
    std::vector<Shown> shown_;
    std::vector<Callback> callbacks_;
    std::deque<std::string> script_;
    ScopedConnection hook_;
};

}  // namespace rt::native
