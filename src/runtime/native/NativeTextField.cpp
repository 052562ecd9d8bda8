/*
 * Holds the field's settings, text and focus, and tells the derived field about changes through
 * two hooks. Setters store the value before calling onChanged, so an override reads the new state.
 * Focus changes go through onFocusRequest, which by default leads to setFocused, where the focus
 * signals are raised.
 */
#include "runtime/native/NativeTextField.h"

#include <cmath>

namespace rt::native {

void NativeTextField::setText(const std::string& text) {
    if (disposed_) return;
    text_ = text;
    // sigChange_ stays silent here, so a change handler may rewrite the text without triggering
    // itself.
    onChanged(true);
}

void NativeTextField::setEditable(bool editable) {
    if (disposed_ || editable_ == editable) return;
    editable_ = editable;
    if (!editable && focused_) onFocusRequest(false);
    onChanged(false);
}

void NativeTextField::setDisplayAsPassword(bool masked) {
    if (disposed_ || displayAsPassword_ == masked) return;
    displayAsPassword_ = masked;
    onChanged(false);
}

void NativeTextField::setFontSize(double pixels) {
    // The negated comparison also rejects NaN; a refused size leaves the old one in place.
    if (disposed_ || !(pixels > 0) || !std::isfinite(pixels)) return;
    fontSize_ = pixels;
    onChanged(false);
}

void NativeTextField::setColor(uint32_t rgb) {
    if (disposed_) return;
    // Drops the top byte: 0xFF112233 is stored as 0x112233.
    color_ = rgb & 0xFFFFFF;
    onChanged(false);
}

void NativeTextField::setFontWeight(const std::string& weight) {
    if (disposed_) return;
    fontWeight_ = weight == "bold" ? "bold" : "normal";
    onChanged(false);
}

void NativeTextField::setTextAlign(const std::string& align) {
    if (disposed_) return;
    bool known = align == "left" || align == "center" || align == "right" || align == "start" || align == "end";
    textAlign_ = known ? align : "start";
    onChanged(false);
}

void NativeTextField::setVisible(bool visible) {
    if (disposed_ || visible_ == visible) return;
    visible_ = visible;
    if (!visible && focused_) onFocusRequest(false);
    onChanged(false);
}

void NativeTextField::setViewPort(const Rectangle& rect) {
    if (disposed_) return;
    viewPort_ = rect;
    onChanged(false);
}

void NativeTextField::attach() {
    if (disposed_ || attached_) return;
    attached_ = true;
    onChanged(false);
}

void NativeTextField::detach() {
    if (disposed_ || !attached_) return;
    // Runs before attached_ is cleared, so focus-out handlers still see an attached field.
    if (focused_) onFocusRequest(false);
    attached_ = false;
    onChanged(false);
}

void NativeTextField::assignFocus() {
    if (disposed_ || !attached_ || !editable_ || !visible_ || focused_) return;
    onFocusRequest(true);
}

void NativeTextField::dispose() {
    if (disposed_) return;
    if (focused_) onFocusRequest(false);
    attached_ = false;
    onChanged(false);
    // Set after both hooks have run, and the signals are emptied last, so focus-out listeners
    // still hear the field go.
    disposed_ = true;
    sigChange_.removeAll();
    sigFocusIn_.removeAll();
    sigFocusOut_.removeAll();
}

void NativeTextField::setTextFromUser(const std::string& text) {
    if (disposed_ || text == text_) return;
    text_ = text;
    onChanged(false);
    sigChange_.dispatch();
}

void NativeTextField::setFocused(bool focused) {
    // Repeating the current state raises nothing, so focus signals mark real transitions.
    if (focused_ == focused) return;
    focused_ = focused;
    onChanged(false);
    if (focused) sigFocusIn_.dispatch();
    else sigFocusOut_.dispatch();
}

}  // namespace rt::native
