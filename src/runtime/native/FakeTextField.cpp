/*
 * Plays a player's typing, tapping and deleting on a text field. Edits first take the focus when
 * the field lacks it, then hand the whole new text to setTextFromUser. Focus requests go through
 * the owning overlays, which take the focus from the previous field.
 */
#include "runtime/native/FakeTextField.h"

#include "runtime/base/Error.h"
#include "runtime/base/Text.h"
#include "runtime/native/FakeOverlays.h"

namespace rt::native {

FakeTextField::FakeTextField(bool multiline, FakeOverlays* owner) : NativeTextField(multiline), owner_(owner) {}

FakeTextField::~FakeTextField() {
    if (owner_) owner_->forget(this);
}

void FakeTextField::requireReachable() const {
    if (!shown()) throw IllegalOperationError("The field is not on screen");
    if (!editable()) throw IllegalOperationError("The field is not editable");
}

void FakeTextField::tap() {
    requireReachable();
    assignFocus();
}

void FakeTextField::type(const std::string& text) {
    if (!hasFocus()) tap();
    std::string typed = text;
    if (!multiline()) {
        for (auto& c : typed)
            if (c == '\n' || c == '\r') c = ' ';
    }
    // The parameter hides the method text, hence this->.
    setTextFromUser(this->text() + typed);
}

void FakeTextField::backspace(int count) {
    if (!hasFocus()) tap();
    auto cps = utf8ToCodePoints(text());
    // Works on code points, so one step removes a whole "é" of two bytes. A count beyond the
    // length leaves an empty text.
    for (int i = 0; i < count && !cps.empty(); ++i) cps.pop_back();
    setTextFromUser(codePointsToUtf8(cps));
}

void FakeTextField::replaceAll(const std::string& text) {
    if (!hasFocus()) tap();
    std::string typed = text;
    if (!multiline()) {
        for (auto& c : typed)
            if (c == '\n' || c == '\r') c = ' ';
    }
    setTextFromUser(typed);
}

void FakeTextField::onChanged(bool) { ++changes_; }

void FakeTextField::onFocusRequest(bool wanted) {
    // Without an owner, as after the overlays are destroyed, the field settles its focus alone.
    if (owner_) owner_->focus(wanted ? this : nullptr, this);
    else setFocused(wanted);
}

}  // namespace rt::native
