#pragma once
// A native text field for headless tests: keeps its settings and lets a test type into it, tap
// it and delete, as a player would.
#include <string>

#include "runtime/native/NativeTextField.h"

namespace rt::native {

class FakeOverlays;

class FakeTextField : public NativeTextField {
public:
    FakeTextField(bool multiline, FakeOverlays* owner);
    ~FakeTextField() override;

    // A tap: the field takes the focus. Throws IllegalOperationError unless it is shown and
    // editable, as a player could not reach it otherwise.
    void tap();
    // Types at the end (tapping first when needed); a single-line field turns line breaks into
    // spaces. Raises a change.
    void type(const std::string& text);
    // Deletes characters (code points) before the end.
    void backspace(int count = 1);
    // Selects everything and types over it.
    void replaceAll(const std::string& text);
    // Number of times the drawn picture would have changed.
    int changes() const { return changes_; }

private:
    friend class FakeOverlays;
    void onChanged(bool textSet) override;
    void onFocusRequest(bool wanted) override;
    void requireReachable() const;
    FakeOverlays* owner_;
    int changes_ = 0;
};

}  // namespace rt::native
