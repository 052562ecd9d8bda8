#pragma once
// The desktop's native text field: edits with the keyboard, the IME (its composition shown
// underlined at the caret), the clipboard and the mouse; draws itself with the system font
// into a picture the overlays lay over the stage. Single-line fields scroll sideways,
// multiline ones wrap and scroll down.
#include <string>

#include "runtime/data/Bitmap.h"
#include "runtime/native/NativeTextField.h"
#include "runtime/native/TextEditBuffer.h"
#include "runtime/native/TextLayout.h"

namespace rt::native {

class DesktopOverlays;

class DesktopTextField : public NativeTextField {
public:
    DesktopTextField(bool multiline, DesktopOverlays* owner);
    ~DesktopTextField() override;

    // Input while focused; positions are in target pixels. Keys are SDL key codes.
    void textInput(const std::string& utf8);
    void composition(const std::string& utf8, int cursor);
    void keyDown(int sdlKey, bool shift, bool ctrl);
    void mouseDown(double x, double y, bool shift);
    void mouseDrag(double x, double y);
    void wheel(int lines);

    // The picture at this moment (the caret blinks on the runtime clock); redrawn only when
    // something changed. Empty while the field is not shown.
    const Bitmap& picture(double nowMs);
    bool needsRedraw(double nowMs) const;
    int version() const { return version_; }
    // Where the caret is, in target pixels (the IME's candidate window goes there).
    Rectangle caretRect();
    const TextEditBuffer& buffer() const { return buffer_; }
    const std::string& compositionText() const { return composition_; }

private:
    friend class DesktopOverlays;
    void onChanged(bool textSet) override;
    void onFocusRequest(bool wanted) override;
    void edited(bool changed);
    void relayout();
    void scrollToCaret();
    std::vector<char32_t> displayed() const;
    size_t displayIndex(size_t bufferIndex) const;
    size_t bufferIndex(size_t displayIdx) const;
    size_t hit(double x, double y);
    bool caretShown(double nowMs) const;
    void moveVertically(int lines, bool extend);
    int pixelSize() const;
    int padX() const;
    int padY() const;

    DesktopOverlays* owner_;
    TextEditBuffer buffer_;
    TextLayout layout_;
    std::string composition_;
    int compositionCursor_ = 0;
    int scrollX_ = 0;
    int scrollY_ = 0;
    bool layoutDirty_ = true;
    bool pictureDirty_ = true;
    bool drawnCaret_ = false;
    double blinkStartMs_ = 0;
    int version_ = 0;
    Bitmap picture_;
};

}  // namespace rt::native
