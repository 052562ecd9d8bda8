#pragma once
// The editing state of a text field: code points with a caret and a selection (anchor to caret),
// and the edits a keyboard makes. Positions count code points.
#include <cstddef>
#include <string>
#include <vector>

namespace rt::native {

class TextEditBuffer {
public:
    explicit TextEditBuffer(bool multiline = false) : multiline_(multiline) {}

    // Replaces the whole text; the caret goes to the end, the selection is dropped.
    void setText(const std::string& utf8);
    std::string text() const;
    const std::vector<char32_t>& codePoints() const { return text_; }
    size_t size() const { return text_.size(); }

    size_t caret() const { return caret_; }
    size_t anchor() const { return anchor_; }
    bool hasSelection() const { return caret_ != anchor_; }
    size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    std::string selectedText() const;

    // Moves the caret (clamped); extend keeps the anchor, so the selection grows.
    void setCaret(size_t position, bool extend = false);
    void selectAll();
    void moveLeft(bool extend);
    void moveRight(bool extend);
    // Word-wise moves (Ctrl+arrows): over spaces, then over the run of non-spaces.
    void moveWordLeft(bool extend);
    void moveWordRight(bool extend);

    // Replaces the selection with text (typing, pasting). A single-line buffer turns line
    // breaks into spaces; control characters other than line breaks and tabs are dropped.
    // Returns whether the text changed.
    bool insert(const std::string& utf8);
    // Deletes the selection, or the code point before (backspace) or after the caret.
    bool backspace();
    bool deleteForward();
    // Backspace with Ctrl: back to the start of the word.
    bool deleteWordBackward();

private:
    bool eraseSelection();
    bool multiline_;
    std::vector<char32_t> text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
};

}  // namespace rt::native
