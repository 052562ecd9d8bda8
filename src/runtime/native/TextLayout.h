#pragma once
// Lines of a text field: hard breaks at line feeds, soft breaks where a line would run past the
// wrap width (after a space when there is one, else between characters, as CJK text breaks),
// alignment in a box, and the caret's place and hit testing in pixels.
#include <cstddef>
#include <string>
#include <vector>

namespace rt::native {

class SystemFont;

class TextLayout {
public:
    struct Line {
        size_t start = 0;  // first code point
        size_t end = 0;    // one past the last, not counting the line feed
        int width = 0;
        int x = 0;  // offset from the box's left edge given by the alignment
    };

    // wrapWidth <= 0: no soft breaks. align: "left", "center", "right", "start" or "end".
    void layout(SystemFont& font, const std::vector<char32_t>& text, int pixelSize, bool bold, int wrapWidth,
                const std::string& align, int boxWidth);

    const std::vector<Line>& lines() const { return lines_; }
    int lineHeight() const { return lineHeight_; }
    int ascent() const { return ascent_; }
    int height() const { return lineHeight_ * static_cast<int>(lines_.size()); }
    int widest() const;
    int advance(size_t index) const { return index < advances_.size() ? advances_[index] : 0; }

    // The line the caret at index sits on (at a soft break: the start of the next line).
    size_t lineOf(size_t index) const;
    // The caret's x in the box (alignment included).
    int xOf(size_t index) const;
    // The index nearest to x on a line.
    size_t indexAt(size_t line, int x) const;
    // The index nearest to (x, y) with y from the top of the first line.
    size_t hitTest(int x, int y) const;

private:
    std::vector<int> advances_;
    std::vector<Line> lines_;
    int lineHeight_ = 0;
    int ascent_ = 0;
};

}  // namespace rt::native
