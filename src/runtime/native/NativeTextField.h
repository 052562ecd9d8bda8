#pragma once
// A text field of the system laid over the stage: placed in target pixels, drawn above
// everything the display tree draws. This base keeps the field's settings and events; the
// desktop field draws and edits it, the recording fake lets tests type into it.
#include <cstdint>
#include <string>

#include "runtime/base/Geom.h"
#include "runtime/signals/Signal.h"

namespace rt::native {

class NativeTextField {
public:
    virtual ~NativeTextField() = default;
    NativeTextField(const NativeTextField&) = delete;
    NativeTextField& operator=(const NativeTextField&) = delete;

    // Fixed at creation.
    bool multiline() const { return multiline_; }

    // What the field shows; reading returns what the player typed. Writing raises no change.
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    bool editable() const { return editable_; }
    void setEditable(bool editable);
    // Masks every character (passwords).
    bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool masked);
    // In target pixels.
    double fontSize() const { return fontSize_; }
    void setFontSize(double pixels);
    uint32_t color() const { return color_; }  // 0xRRGGBB
    void setColor(uint32_t rgb);
    // "normal" or "bold"; anything else reads as "normal".
    const std::string& fontWeight() const { return fontWeight_; }
    void setFontWeight(const std::string& weight);
    // "left", "center", "right", "start" or "end" (start and end are left and right here);
    // anything else reads as "start".
    const std::string& textAlign() const { return textAlign_; }
    void setTextAlign(const std::string& align);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Where the field lies, in target pixels.
    const Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const Rectangle& rect);
    // Only a field attached to the native stage is drawn and takes input.
    bool attached() const { return attached_; }
    void attach();
    void detach();
    bool hasFocus() const { return focused_; }
    // Gives the field the keyboard focus (editable, attached fields only).
    void assignFocus();
    // Releases the field: it vanishes, loses focus and ignores every later call. Idempotent.
    void dispose();
    bool disposed() const { return disposed_; }
    // Shown on screen: attached, visible, not disposed, with an area.
    bool shown() const { return attached_ && visible_ && !disposed_ && !viewPort_.isEmpty(); }

    // The player changed the text (typing, deleting, pasting).
    Signal<>& sigChange() { return sigChange_; }
    Signal<>& sigFocusIn() { return sigFocusIn_; }
    Signal<>& sigFocusOut() { return sigFocusOut_; }

protected:
    explicit NativeTextField(bool multiline) : multiline_(multiline) {}
    // The player's edit: stores the text and raises the change.
    void setTextFromUser(const std::string& text);
    // Focus as the overlay that owns the field decides it; raises focus in or out.
    void setFocused(bool focused);
    // A setting changed (redraw); textSet: the program replaced the text.
    virtual void onChanged(bool textSet) { (void)textSet; }
    // The field asks for the focus, or gives it up (detach, dispose, hide).
    virtual void onFocusRequest(bool wanted) { setFocused(wanted); }

private:
    bool multiline_;
    std::string text_;
    bool editable_ = true;
    bool displayAsPassword_ = false;
    double fontSize_ = 12;
    uint32_t color_ = 0x000000;
    std::string fontWeight_ = "normal";
    std::string textAlign_ = "start";
    bool visible_ = true;
    Rectangle viewPort_;
    bool attached_ = false;
    bool focused_ = false;
    bool disposed_ = false;
    Signal<> sigChange_, sigFocusIn_, sigFocusOut_;
};

}  // namespace rt::native
