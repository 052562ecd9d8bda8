/*
 * Turns keyboard, IME and mouse input into changes of an edit buffer and paints the result into a
 * bitmap. Input handlers alter buffer_ or composition_ and pass through edited(), which marks the
 * layout and picture dirty, scrolls the caret into view and reports changed text to the base
 * class. Two index spaces are in play: buffer indices leave out the IME composition, while display
 * indices, which the layout uses, count it in at the caret. Code that reads layout_ calls
 * relayout() first, as layout is put off until needed.
 */
#include "runtime/native/DesktopTextField.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "runtime/base/Text.h"
#include "runtime/native/DesktopOverlays.h"
#include "runtime/native/OverlayCanvas.h"
#include "runtime/native/SystemFont.h"

namespace rt::native {

namespace {
// Length of one blink phase: the caret is drawn for 530 ms, then hidden for 530 ms.
constexpr double kBlinkMs = 530;
constexpr uint32_t kSelectionColor = 0x3875D7;
}  // namespace

DesktopTextField::DesktopTextField(bool multiline, DesktopOverlays* owner)
    : NativeTextField(multiline), owner_(owner), buffer_(multiline) {}

// The body runs before any member is destroyed, so the owner is told while the field is still
// whole.
DesktopTextField::~DesktopTextField() {
    if (owner_) owner_->forget(this);
}

// Rounds to whole pixels and keeps at least 1: a size of 12.5 gives 13, and 0.3 gives 1 instead of
// 0.
int DesktopTextField::pixelSize() const { return std::max(1, static_cast<int>(std::lround(fontSize()))); }
int DesktopTextField::padX() const { return 2; }
int DesktopTextField::padY() const { return multiline() ? 2 : 0; }

// Only a newly set text replaces the buffer and resets the scroll; other changes, such as format
// or size, keep both but still force a new layout and picture.
void DesktopTextField::onChanged(bool textSet) {
    if (textSet) {
        buffer_.setText(text());
        composition_.clear();
        scrollX_ = scrollY_ = 0;
        if (hasFocus()) scrollToCaret();
    }
    layoutDirty_ = true;
    pictureDirty_ = true;
}

// With an owner the focus change is left to it; a field without one sets its own flag.
void DesktopTextField::onFocusRequest(bool wanted) {
    if (owner_) owner_->focus(wanted ? this : nullptr, this);
    else setFocused(wanted);
}

// Splices the composition in at the caret: buffer "abc" with the caret at 1 and composition "xy"
// gives "axybc". Masking replaces code points one for one, the composition's too, so indices stay
// valid.
std::vector<char32_t> DesktopTextField::displayed() const {
    std::vector<char32_t> out = buffer_.codePoints();
    auto comp = utf8ToCodePoints(composition_);
    out.insert(out.begin() + static_cast<long>(buffer_.caret()), comp.begin(), comp.end());
    if (displayAsPassword()) std::fill(out.begin(), out.end(), U'\u25CF');
    return out;
}

// Maps a buffer index to a display index. With the caret at 1 and a composition of 2 code points,
// 0 stays 0, 1 becomes 3 and 2 becomes 4; the caret itself thus maps to the composition's end.
size_t DesktopTextField::displayIndex(size_t b) const {
    size_t caret = buffer_.caret();
    size_t compLen = utf8ToCodePoints(composition_).size();
    return b < caret ? b : b + compLen;
}

// The way back: with the caret at 1 and 2 composed code points, display index 2 lies inside the
// composition and collapses to 1, 3 gives 1 and 4 gives 2.
size_t DesktopTextField::bufferIndex(size_t d) const {
    size_t caret = buffer_.caret();
    size_t compLen = utf8ToCodePoints(composition_).size();
    if (d <= caret) return d;
    if (d < caret + compLen) return caret;
    return d - compLen;
}

void DesktopTextField::relayout() {
    if (!layoutDirty_) return;
    layoutDirty_ = false;
    SystemFont* font = owner_ ? owner_->font() : nullptr;
    int boxWidth = static_cast<int>(std::lround(viewPort().width)) - 2 * padX();
    if (!font) {
        layout_ = TextLayout();
        return;
    }
    auto shown = displayed();
    // picture() makes the same substitution; both must agree, or glyphs would be drawn with the
    // advances of other characters.
    if (displayAsPassword() && !font->hasGlyph(U'\u25CF')) std::fill(shown.begin(), shown.end(), U'*');
    layout_.layout(*font, shown, pixelSize(), fontWeight() == "bold", multiline() ? boxWidth : 0, textAlign(),
                   boxWidth);
}

void DesktopTextField::scrollToCaret() {
    relayout();
    if (layout_.lines().empty()) return;
    int boxW = static_cast<int>(std::lround(viewPort().width)) - 2 * padX();
    int boxH = static_cast<int>(std::lround(viewPort().height)) - 2 * padY();
    size_t caret = displayIndex(buffer_.caret()) + static_cast<size_t>(std::max(0, compositionCursor_));
    if (multiline()) {
        int top = static_cast<int>(layout_.lineOf(caret)) * layout_.lineHeight();
        if (top < scrollY_) scrollY_ = top;
        if (top + layout_.lineHeight() > scrollY_ + boxH) scrollY_ = top + layout_.lineHeight() - boxH;
        scrollY_ = std::clamp(scrollY_, 0, std::max(0, layout_.height() - boxH));
    } else {
        int x = layout_.xOf(caret);
        if (x < scrollX_) scrollX_ = x;
        // The extra 1 leaves room for the caret after the last glyph: at x 130 in a box of 100,
        // scrollX_ becomes 31.
        if (x + 1 > scrollX_ + boxW) scrollX_ = x + 1 - boxW;
        scrollX_ = std::clamp(scrollX_, 0, std::max(0, layout_.widest() + 1 - boxW));
    }
}

// Every accepted edit or caret move ends here. Restarting the blink makes the caret visible at
// once, and scrolling comes before caretMoved() so that a caretRect() read from there has the new
// scroll offset.
void DesktopTextField::edited(bool changed) {
    blinkStartMs_ = owner_ ? owner_->nowMs() : 0;
    layoutDirty_ = true;
    pictureDirty_ = true;
    scrollToCaret();
    if (owner_) owner_->caretMoved(this);
    if (changed) setTextFromUser(buffer_.text());
}

void DesktopTextField::textInput(const std::string& utf8) {
    if (!hasFocus() || !editable()) return;
    composition_.clear();
    compositionCursor_ = 0;
    edited(buffer_.insert(utf8));
}

// The composition stays out of buffer_ until textInput() commits it, hence edited(false). The
// cursor counts code points, not bytes: "né" is 3 bytes long but allows 0 to 2.
void DesktopTextField::composition(const std::string& utf8, int cursor) {
    if (!hasFocus() || !editable()) return;
    composition_ = utf8;
    compositionCursor_ = std::clamp(cursor, 0, static_cast<int>(utf8ToCodePoints(utf8).size()));
    edited(false);
}

// Keeps the caret's x while changing line. A target above the first line goes to the start of the
// text, one below the last to its end.
void DesktopTextField::moveVertically(int lines, bool extend) {
    relayout();
    size_t d = displayIndex(buffer_.caret());
    long line = static_cast<long>(layout_.lineOf(d)) + lines;
    if (line < 0) {
        buffer_.setCaret(0, extend);
        return;
    }
    if (line >= static_cast<long>(layout_.lines().size())) {
        buffer_.setCaret(buffer_.size(), extend);
        return;
    }
    buffer_.setCaret(bufferIndex(layout_.indexAt(static_cast<size_t>(line), layout_.xOf(d))), extend);
}

void DesktopTextField::keyDown(int key, bool shift, bool ctrl) {
    if (!hasFocus()) return;
    // While the IME composes, its keys are its own.
    if (!composition_.empty()) return;
    bool changed = false;
    relayout();
    switch (key) {
        case SDLK_BACKSPACE: changed = ctrl ? buffer_.deleteWordBackward() : buffer_.backspace(); break;
        case SDLK_DELETE: changed = buffer_.deleteForward(); break;
        case SDLK_LEFT:
            if (ctrl) buffer_.moveWordLeft(shift);
            else buffer_.moveLeft(shift);
            break;
        case SDLK_RIGHT:
            if (ctrl) buffer_.moveWordRight(shift);
            else buffer_.moveRight(shift);
            break;
        case SDLK_UP:
            if (multiline()) moveVertically(-1, shift);
            else buffer_.setCaret(0, shift);
            break;
        case SDLK_DOWN:
            if (multiline()) moveVertically(1, shift);
            else buffer_.setCaret(buffer_.size(), shift);
            break;
        // A page is as many whole lines as fit: 100 pixels at 16 a line make 6. The inner max
        // avoids dividing by zero when nothing is laid out, the outer one moves at least one line.
        case SDLK_PAGEUP: moveVertically(-std::max(1, static_cast<int>(viewPort().height) / std::max(1, layout_.lineHeight())), shift); break;
        case SDLK_PAGEDOWN: moveVertically(std::max(1, static_cast<int>(viewPort().height) / std::max(1, layout_.lineHeight())), shift); break;
        case SDLK_HOME:
            // Without a laid-out line there is none to look up, so Home and End fall back to the
            // ends of the text.
            if (ctrl || layout_.lines().empty()) {
                buffer_.setCaret(0, shift);
            } else {
                const auto& line = layout_.lines()[layout_.lineOf(displayIndex(buffer_.caret()))];
                buffer_.setCaret(bufferIndex(line.start), shift);
            }
            break;
        case SDLK_END:
            if (ctrl || layout_.lines().empty()) {
                buffer_.setCaret(buffer_.size(), shift);
            } else {
                const auto& line = layout_.lines()[layout_.lineOf(displayIndex(buffer_.caret()))];
                buffer_.setCaret(bufferIndex(line.end), shift);
            }
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (multiline() && editable()) {
                changed = buffer_.insert("\n");
            } else {
                onFocusRequest(false);
                return;
            }
            break;
        case SDLK_ESCAPE: onFocusRequest(false); return;
        case SDLK_a:
            if (ctrl) buffer_.selectAll();
            break;
        case SDLK_c:
        case SDLK_x:
            // A masked field gives nothing away, not even to the clipboard.
            if (ctrl && buffer_.hasSelection() && !displayAsPassword() && owner_) {
                owner_->setClipboardText(buffer_.selectedText());
                if (key == SDLK_x) changed = buffer_.insert("");
            }
            break;
        case SDLK_v:
            if (ctrl && owner_) changed = buffer_.insert(owner_->clipboardText());
            break;
        // Keys not handled here leave without edited(), so they neither restart the blink nor
        // cause a redraw.
        default: return;
    }
    edited(changed);
}

size_t DesktopTextField::hit(double x, double y) {
    relayout();
    // From target pixels to layout pixels: with the viewport at 100, padding 2 and scrollX_ 30, a
    // click at 150.7 gives 50 - 2 + 30 = 78.
    int lx = static_cast<int>(std::floor(x - viewPort().x)) - padX() + scrollX_;
    int ly = static_cast<int>(std::floor(y - viewPort().y));
    if (multiline()) {
        ly = ly - padY() + scrollY_;
    } else {
        // A single-line field takes a click at any height as one on its line.
        ly = 0;
    }
    return bufferIndex(layout_.hitTest(lx, ly));
}

void DesktopTextField::mouseDown(double x, double y, bool shift) {
    if (!hasFocus()) return;
    composition_.clear();
    buffer_.setCaret(hit(x, y), shift);
    edited(false);
}

// Moves only the caret end of the selection; the other end stays where mouseDown() put it.
void DesktopTextField::mouseDrag(double x, double y) {
    if (!hasFocus()) return;
    buffer_.setCaret(hit(x, y), true);
    edited(false);
}

// Positive counts scroll towards the top: from scrollY_ 48 with lines of 16, 2 gives 16. The
// layout is unaffected, so only the picture is marked, and only if the offset moved.
void DesktopTextField::wheel(int lines) {
    relayout();
    if (!multiline()) return;
    int boxH = static_cast<int>(std::lround(viewPort().height)) - 2 * padY();
    int before = scrollY_;
    scrollY_ = std::clamp(scrollY_ - lines * std::max(1, layout_.lineHeight()), 0, std::max(0, layout_.height() - boxH));
    if (scrollY_ != before) pictureDirty_ = true;
}

bool DesktopTextField::caretShown(double nowMs) const {
    if (!hasFocus() || buffer_.hasSelection()) return false;
    // Even phases show the caret: 600 ms after the last edit is phase 1, hidden; 1060 ms is phase
    // 2, shown again.
    return static_cast<long long>(std::floor((nowMs - blinkStartMs_) / kBlinkMs)) % 2 == 0;
}

// Comparing with the caret state last drawn means blinking costs one redraw per phase, not one per
// frame.
bool DesktopTextField::needsRedraw(double nowMs) const {
    return pictureDirty_ || layoutDirty_ || caretShown(nowMs) != drawnCaret_;
}

Rectangle DesktopTextField::caretRect() {
    relayout();
    size_t d = displayIndex(buffer_.caret()) + static_cast<size_t>(std::max(0, compositionCursor_));
    double x = viewPort().x + padX() + layout_.xOf(d) - scrollX_;
    double top;
    if (multiline()) {
        top = viewPort().y + padY() + static_cast<double>(layout_.lineOf(d)) * layout_.lineHeight() - scrollY_;
    } else {
        top = viewPort().y + (viewPort().height - layout_.lineHeight()) / 2;
    }
    return Rectangle{x, top, 1, static_cast<double>(layout_.lineHeight())};
}

const Bitmap& DesktopTextField::picture(double nowMs) {
    int w = static_cast<int>(std::lround(viewPort().width));
    int h = static_cast<int>(std::lround(viewPort().height));
    if (!shown() || w <= 0 || h <= 0) {
        picture_ = Bitmap();
        return picture_;
    }
    // The size is compared as well, since a cached bitmap of other dimensions cannot be reused.
    if (!needsRedraw(nowMs) && picture_.width() == w && picture_.height() == h) return picture_;
    relayout();
    pictureDirty_ = false;
    drawnCaret_ = caretShown(nowMs);
    ++version_;
    if (picture_.width() != w || picture_.height() != h) picture_ = Bitmap(w, h);
    OverlayCanvas canvas(picture_);
    canvas.clear();
    SystemFont* font = owner_ ? owner_->font() : nullptr;
    if (!font) return picture_;

    auto shownText = displayed();
    if (displayAsPassword() && !font->hasGlyph(U'\u25CF')) std::fill(shownText.begin(), shownText.end(), U'*');
    const int px = pixelSize();
    const bool bold = fontWeight() == "bold";
    const int lineH = layout_.lineHeight();
    const int originX = padX() - scrollX_;
    const int originY = multiline() ? padY() - scrollY_ : (h - lineH) / 2;
    canvas.setClip(padX() > 0 ? 1 : 0, 0, w - (padX() > 0 ? 2 : 0), h);

    size_t selStart = displayIndex(buffer_.selectionStart()), selEnd = displayIndex(buffer_.selectionEnd());
    // The composition begins at the caret's plain index; displayIndex() would give its end
    // instead. With the caret at 1 and "xy" composed, the underlined range is 1 to 3.
    size_t compStart = buffer_.caret(), compEnd = compStart + utf8ToCodePoints(composition_).size();
    for (size_t n = 0; n < layout_.lines().size(); ++n) {
        const auto& line = layout_.lines()[n];
        int top = originY + static_cast<int>(n) * lineH;
        if (top + lineH < 0 || top > h) continue;
        int baseline = top + layout_.ascent();
        int x = originX + line.x;
        for (size_t i = line.start; i < line.end; ++i) {
            int adv = layout_.advance(i);
            // The selection is filled before the glyph is drawn, so the text stays on top of it.
            if (hasFocus() && i >= selStart && i < selEnd) canvas.fillRect(x, top, adv, lineH, kSelectionColor, 0.35);
            font->draw(canvas, shownText[i], x, baseline, px, bold, color());
            if (i >= compStart && i < compEnd) canvas.fillRect(x, baseline + 2, adv, std::max(1, px / 14), color());
            x += adv;
        }
    }
    if (drawnCaret_) {
        Rectangle c = caretRect();
        // caretRect() answers in target pixels, while the canvas starts at the viewport's corner,
        // so that corner is subtracted.
        canvas.fillRect(static_cast<int>(std::lround(c.x - viewPort().x)), static_cast<int>(std::lround(c.y - viewPort().y)),
                        std::max(1, px / 16), lineH, color());
    }
    return picture_;
}

}  // namespace rt::native
