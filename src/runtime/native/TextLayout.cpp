/*
 * Splits code points into lines and converts between caret indices and pixels. layout has to run
 * first: it stores one advance per code point and the list of lines, and the queries read both
 * without seeing the text. After an edit their answers are stale until layout runs again.
 */
#include "runtime/native/TextLayout.h"

#include <algorithm>

#include "runtime/native/SystemFont.h"

namespace rt::native {

void TextLayout::layout(SystemFont& font, const std::vector<char32_t>& text, int pixelSize, bool bold, int wrapWidth,
                        const std::string& align, int boxWidth) {
    auto m = font.lineMetrics(pixelSize);
    lineHeight_ = m.height;
    ascent_ = m.ascent;
    advances_.assign(text.size(), 0);
    for (size_t i = 0; i < text.size(); ++i)
        advances_[i] = text[i] == '\n' ? 0 : font.advance(text[i], pixelSize, bold);

    lines_.clear();
    size_t start = 0;
    while (true) {
        Line line;
        line.start = start;
        int width = 0;
        size_t breakAfterSpace = 0;  // index after the last space of the line, 0: none
        size_t i = start;
        bool hard = false;
        for (; i < text.size(); ++i) {
            if (text[i] == '\n') {
                hard = true;
                break;
            }
            // The i > start test below leaves at least one code point on each wrapped line, so the
            // loop advances even if the wrap width is narrower than a glyph.
            bool space = text[i] == ' ' || text[i] == '\t' || text[i] == 0x3000;
            // Spaces may hang past the edge; anything else that does not fit starts a new line.
            if (wrapWidth > 0 && !space && i > start && width + advances_[i] > wrapWidth) {
                // Moves the unfinished word down whole: at 10 pixels each and a wrap width of 50,
                // "ab cdef" overflows at index 5 and goes back to 3, where "cdef" starts the next
                // line.
                if (breakAfterSpace > start) i = breakAfterSpace;
                break;
            }
            width += advances_[i];
            if (space) breakAfterSpace = i + 1;
        }
        line.end = i;
        line.width = 0;
        // Summed anew because i may have gone back to a space; hanging spaces count towards the
        // width.
        for (size_t k = line.start; k < line.end; ++k) line.width += advances_[k];
        lines_.push_back(line);
        if (i >= text.size()) break;
        start = hard ? i + 1 : i;
        if (hard && start == text.size()) {
            lines_.push_back(Line{start, start, 0, 0});
            break;
        }
    }
    for (auto& line : lines_) {
        int slack = boxWidth - line.width;
        if (align == "center") line.x = slack / 2;
        else if (align == "right" || align == "end") line.x = slack;
        else line.x = 0;
        // A line wider than the box starts at its left edge, whatever the alignment.
        if (line.x < 0) line.x = 0;
    }
}

int TextLayout::widest() const {
    int w = 0;
    for (const auto& l : lines_) w = std::max(w, l.width);
    return w;
}

size_t TextLayout::lineOf(size_t index) const {
    for (size_t n = 0; n < lines_.size(); ++n) {
        // At a hard break the next line starts one past end, so the index of the line feed itself
        // stays on the line it closes.
        bool last = n + 1 == lines_.size();
        // At a soft break the caret belongs to the following line.
        if (index < lines_[n].end || (index == lines_[n].end && (last || lines_[n + 1].start != index))) return n;
    }
    return lines_.empty() ? 0 : lines_.size() - 1;
}

int TextLayout::xOf(size_t index) const {
    if (lines_.empty()) return 0;
    const Line& line = lines_[lineOf(index)];
    int x = line.x;
    for (size_t k = line.start; k < std::min(index, line.end); ++k) x += advances_[k];
    return x;
}

size_t TextLayout::indexAt(size_t lineNumber, int x) const {
    if (lines_.empty()) return 0;
    const Line& line = lines_[std::min(lineNumber, lines_.size() - 1)];
    int pen = line.x;
    for (size_t k = line.start; k < line.end; ++k) {
        // The middle of a glyph decides: with an advance of 10, an offset of 4 gives k and 5 gives
        // the next index.
        if (x < pen + advances_[k] / 2) return k;
        pen += advances_[k];
    }
    return line.end;
}

size_t TextLayout::hitTest(int x, int y) const {
    if (lines_.empty() || lineHeight_ <= 0) return 0;
    // Points above the text use the first line, and those below it are clamped to the last.
    int n = y < 0 ? 0 : y / lineHeight_;
    return indexAt(static_cast<size_t>(std::min<int>(n, static_cast<int>(lines_.size()) - 1)), x);
}

}  // namespace rt::native
