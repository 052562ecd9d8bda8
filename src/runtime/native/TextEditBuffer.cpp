/*
 * Holds editable text as code points, so caret and anchor index code points rather than UTF-8
 * bytes, and converts only on the way in and out. The span between anchor and caret is the
 * selection; equal values mean there is none. Edits begin by removing the selection: the deletions
 * stop there if one existed, while insert goes on to put its text at the caret. Afterwards both
 * positions are equal and lie within the text.
 */
#include "runtime/native/TextEditBuffer.h"

#include <algorithm>

#include "runtime/base/Text.h"

namespace rt::native {

namespace {
// 0x3000 is the ideographic space, so word moves also stop at the spaces of CJK text.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == 0x3000; }
}  // namespace

void TextEditBuffer::setText(const std::string& utf8) {
    text_ = utf8ToCodePoints(utf8);
    caret_ = anchor_ = text_.size();
}

std::string TextEditBuffer::text() const { return codePointsToUtf8(text_); }

std::string TextEditBuffer::selectedText() const {
    return codePointsToUtf8(std::vector<char32_t>(text_.begin() + static_cast<long>(selectionStart()),
                                                  text_.begin() + static_cast<long>(selectionEnd())));
}

void TextEditBuffer::setCaret(size_t position, bool extend) {
    caret_ = std::min(position, text_.size());
    if (!extend) anchor_ = caret_;
}

void TextEditBuffer::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEditBuffer::moveLeft(bool extend) {
    // A plain arrow key collapses a selection to its near edge instead of stepping: with anchor 2
    // and caret 5 the caret goes to 2, not 4.
    if (hasSelection() && !extend) setCaret(selectionStart());
    else if (caret_ > 0) setCaret(caret_ - 1, extend);
}

void TextEditBuffer::moveRight(bool extend) {
    if (hasSelection() && !extend) setCaret(selectionEnd());
    else if (caret_ < text_.size()) setCaret(caret_ + 1, extend);
}

void TextEditBuffer::moveWordLeft(bool extend) {
    // For "ab cd" plus two spaces and the caret at 7, the first loop goes back to 5 and the second
    // to 3, the start of "cd".
    size_t p = caret_;
    while (p > 0 && isSpace(text_[p - 1])) --p;
    while (p > 0 && !isSpace(text_[p - 1])) --p;
    setCaret(p, extend);
}

void TextEditBuffer::moveWordRight(bool extend) {
    size_t p = caret_;
    while (p < text_.size() && isSpace(text_[p])) ++p;
    while (p < text_.size() && !isSpace(text_[p])) ++p;
    setCaret(p, extend);
}

bool TextEditBuffer::eraseSelection() {
    if (!hasSelection()) return false;
    size_t start = selectionStart();
    text_.erase(text_.begin() + static_cast<long>(start), text_.begin() + static_cast<long>(selectionEnd()));
    // The later of the two positions would otherwise still count the removed code points and could
    // lie past the end.
    caret_ = anchor_ = start;
    return true;
}

bool TextEditBuffer::insert(const std::string& utf8) {
    std::vector<char32_t> in;
    auto cps = utf8ToCodePoints(utf8);
    for (size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (c == '\r') {
            // CR LF and a lone CR are one line break.
            if (i + 1 < cps.size() && cps[i + 1] == '\n') continue;
            // Turning CR into LF first lets the single-line test below catch both kinds of break.
            c = '\n';
        }
        if (c == '\n' && !multiline_) c = ' ';
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) continue;
        in.push_back(c);
    }
    // Runs after filtering but even if nothing was left, so pasting only control characters over a
    // selection still deletes it and returns true.
    bool changed = eraseSelection();
    if (in.empty()) return changed;
    text_.insert(text_.begin() + static_cast<long>(caret_), in.begin(), in.end());
    caret_ += in.size();
    anchor_ = caret_;
    return true;
}

bool TextEditBuffer::backspace() {
    if (eraseSelection()) return true;
    if (caret_ == 0) return false;
    text_.erase(text_.begin() + static_cast<long>(caret_ - 1));
    anchor_ = --caret_;
    return true;
}

bool TextEditBuffer::deleteForward() {
    if (eraseSelection()) return true;
    if (caret_ >= text_.size()) return false;
    text_.erase(text_.begin() + static_cast<long>(caret_));
    return true;
}

bool TextEditBuffer::deleteWordBackward() {
    if (eraseSelection()) return true;
    size_t end = caret_;
    moveWordLeft(false);
    // The move stays put only at the start of the text, where there is nothing to delete.
    if (caret_ == end) return false;
    text_.erase(text_.begin() + static_cast<long>(caret_), text_.begin() + static_cast<long>(end));
    anchor_ = caret_;
    return true;
}

}  // namespace rt::native
