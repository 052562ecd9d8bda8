/*
 * Loads a bitmap font from its XML description and page textures, and turns text into positioned
 * glyphs. The constructor fills the glyph and kerning tables that later lookups read. layout() and
 * textBounds() both go through arrange(), which has Arranger break the text into lines in font
 * pixels, repeats that at smaller sizes when auto-scaling, then aligns the lines and multiplies by
 * the scale. Without an explicit sheet, fromFiles() takes its textures from pageFiles() in id
 * order, because a glyph's page number indexes that list.
 */
#include "runtime/display/BitmapFont.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include <pugixml.hpp>

#include "runtime/base/Error.h"
#include "runtime/base/Text.h"
#include "runtime/display/XmlResource.h"

namespace rt {

namespace {

constexpr char32_t kFallback = 0xFFFD;
// Slack for comparisons in font pixels, where dividing by the scale can leave a text exactly as
// wide as its box a hair too wide.
constexpr double kEpsilon = 1e-6;

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Characters that may be separated without a space. Hangul syllables (U+AC00 to U+D7AF) are
// included, so Korean text can break inside a word too.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Japanese line-breaking rules: closing marks, small kana and the long mark never start a line,
// opening marks never end one.
bool noBreakBefore(char32_t c) {
    static constexpr std::u32string_view marks =
        U"、。，．,.・：；？！!?:;)]}｝）］」』】〕〉》〙〗〟’”ゝゞヽヾーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖ々〻‐゠–〜～…‥゛゜";
    return marks.find(c) != std::u32string_view::npos;
}

bool noBreakAfter(char32_t c) {
    static constexpr std::u32string_view marks = U"([{（［｛「『【〔〈《〘〖〝‘“";
    return marks.find(c) != std::u32string_view::npos;
}

// Tells whether b may start a new line after a. The order of the tests matters: a space allows a
// break even before a closing mark, and the mark rules beat the CJK rule. So 猫。 stays together, a猫
// may split and ab may not.
bool canBreakBetween(char32_t a, char32_t b) {
    if (isSpace(b)) return false;  // spaces hang at the end of the line
    if (isSpace(a)) return true;
    if (noBreakBefore(b) || noBreakAfter(a)) return false;
    return isCjk(a) || isCjk(b);
}

// id is the character from the text even when glyph is a fallback, so line breaking and kerning
// follow the text. glyph points into the font's own table and must not outlive the font.
struct Item {
    char32_t id;
    const BitmapChar* glyph;
    double x;  // pen position, font pixels from the line's start
};

struct Line {
    std::vector<Item> items;
    double width = 0;  // font pixels, trailing spaces left out
};

// fits turns false when a line was dropped, a word was split, or a line is too wide or too tall
// for the box; arrange() reads it to decide on a smaller size.
struct Arrangement {
    std::vector<Line> lines;
    double scale = 1;
    double fontSize = 0;
    bool fits = true;
};

// Works in font pixels: the box and the leading are divided by the scale once, so glyph metrics
// can be used as they are. A font of size 32 drawn at 16 has scale 0.5, and a box 100 wide becomes
// 200 font pixels.
class Arranger {
public:
    Arranger(const BitmapFont& font, double fontSize, double width, double height, bool wordWrap, bool bold,
             double leading)
        : font_(font),
          scale_(fontSize / font.size()),
          maxWidth_(width / scale_),
          maxHeight_(height / scale_),
          leading_(leading / scale_),
          wrap_(wordWrap && width > 0),
          boldExtra_(bold ? font.size() / 16 : 0) {}

    Arrangement run(const std::vector<char32_t>& text) {
        Arrangement out;
        out.scale = scale_;
        std::vector<Line> lines;
        std::vector<Item> line;
        double pen = 0;
        char32_t prev = 0;
        int lastBreak = -1;
        auto finish = [&]() {
            lines.push_back(close(std::move(line)));
            // A moved-from vector has no guaranteed contents, so it is cleared before reuse.
            line.clear();
            pen = 0;
            prev = 0;
            lastBreak = -1;
        };
        for (char32_t c : text) {
            if (c == U'\r') continue;
            if (c == U'\n') {
                finish();
                continue;
            }
            if (c == U'\t') c = U' ';
            const BitmapChar* glyph = font_.getCharOrFallback(c);
            if (!glyph) continue;
            if (prev) pen += font_.kerning(prev, c);
            // lastBreak is the index of the item that would open the next line.
            if (!line.empty() && canBreakBetween(prev, c)) lastBreak = static_cast<int>(line.size());
            line.push_back({c, glyph, pen});
            pen += glyph->xAdvance + boldExtra_;
            prev = c;
            // A line that has grown past the box breaks at its last opportunity, else (a word
            // longer than the line) right before the character that overflowed.
            while (wrap_ && line.size() > 1 && !isSpace(line.back().id) && extent(line) > maxWidth_ + kEpsilon) {
                // Example with advances of 10 and a limit of 40: AB CD puts A, B, the space, C and
                // D at 0, 10, 20, 30 and 40. D ends at 50 and the last break is 3, so AB is closed
                // with width 20, C and D move to 0 and 10, and the pen drops from 50 to 20.
                size_t at = lastBreak > 0 ? static_cast<size_t>(lastBreak) : line.size() - 1;
                // A split word counts as not fitting, so auto-scaling goes on to a smaller size.
                if (lastBreak <= 0) out.fits = false;
                std::vector<Item> rest(line.begin() + static_cast<long>(at), line.end());
                line.erase(line.begin() + static_cast<long>(at), line.end());
                lines.push_back(close(std::move(line)));
                while (!rest.empty() && isSpace(rest.front().id)) rest.erase(rest.begin());
                const double shift = rest.empty() ? 0 : rest.front().x;
                for (Item& item : rest) item.x -= shift;
                pen -= shift;
                line = std::move(rest);
                lastBreak = -1;
                // The old index counted from the start of the closed line, so breaks are looked up
                // afresh in the part that moved down.
                for (size_t k = 1; k < line.size(); ++k)
                    if (canBreakBetween(line[k - 1].id, line[k].id)) lastBreak = static_cast<int>(k);
            }
        }
        // Closes the last line, so even empty text yields one.
        finish();

        // Lines below the box are dropped; the first line always stays.
        const double step = font_.lineHeight() + leading_;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Leading lies only between lines: with line height 20 and leading 2, the second line
            // ends at 42.
            const double bottom = i * step + font_.lineHeight();
            if (i > 0 && bottom > maxHeight_ + kEpsilon) {
                out.fits = false;
                break;
            }
            if (lines[i].width > maxWidth_ + kEpsilon) out.fits = false;
            out.lines.push_back(std::move(lines[i]));
        }
        if (font_.lineHeight() > maxHeight_ + kEpsilon) out.fits = false;
        return out;
    }

private:
    // Trailing spaces are skipped, so they neither trigger a wrap nor shift centred or
    // right-aligned text.
    double extent(const std::vector<Item>& items) const {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (!isSpace(it->id)) return it->x + it->glyph->xAdvance + boldExtra_;
        return 0;
    }

    Line close(std::vector<Item> items) const {
        Line l;
        l.width = extent(items);
        while (!items.empty() && isSpace(items.back().id)) items.pop_back();
        l.items = std::move(items);
        return l;
    }

    const BitmapFont& font_;
    // scale_ must stay first: members are initialized in declaration order, and the next three
    // divide by it.
    double scale_, maxWidth_, maxHeight_, leading_;
    bool wrap_;
    // Extra advance per glyph for bold text: 2 font pixels at a font size of 32.
    double boldExtra_;
};

struct Layout {
    std::vector<GlyphPlacement> glyphs;
    Rectangle bounds;
};

Layout arrange(const BitmapFont& font, const std::string& text, double width, double height, double fontSize,
               const std::string& hAlign, const std::string& vAlign, bool autoScale, bool wordWrap, bool bold,
               double leading) {
    Layout layout;
    // A size of zero would end up as a divisor. The negated tests also catch NaN, and an infinite
    // size would never shrink in the loop below.
    if (!(font.size() > 0) || !(fontSize > 0) || !std::isfinite(fontSize)) return layout;
    const std::vector<char32_t> chars = utf8ToCodePoints(text);
    double size = fontSize;
    Arrangement a = Arranger(font, size, width, height, wordWrap, bold, leading).run(chars);
    // Shrinks by one per try and stops at 1: 3.5 goes to 2.5, 1.5 and 1. The arrangement at 1 is
    // used even if it still does not fit.
    while (autoScale && !a.fits && size > 1) {
        size = std::max(1.0, size - 1);
        a = Arranger(font, size, width, height, wordWrap, bold, leading).run(chars);
    }

    const double s = a.scale;
    const double boxW = width / s, boxH = height / s, lead = leading / s;
    const size_t n = a.lines.size();
    const double blockH = n == 0 ? 0 : n * font.lineHeight() + (n - 1) * lead;
    double top = 0;
    if (vAlign == "center") top = (boxH - blockH) / 2;
    else if (vAlign == "bottom") top = boxH - blockH;

    double left = 0, widest = 0;
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        const Line& line = a.lines[i];
        double x = 0;
        if (hAlign == "center") x = (boxW - line.width) / 2;
        else if (hAlign == "right") x = boxW - line.width;
        const double y = top + i * (font.lineHeight() + lead);
        // Lines without width keep their height in the block but stay out of the horizontal
        // bounds.
        if (line.width > 0) {
            left = any ? std::min(left, x) : x;
            widest = any ? std::max(widest, x + line.width) : x + line.width;
            any = true;
        }
        for (const Item& item : line.items) {
            // A glyph without a texture has already advanced the pen and needs no placement.
            if (!item.glyph->texture) continue;
            layout.glyphs.push_back({item.glyph, (x + item.x + item.glyph->xOffset) * s,
                                     (y + item.glyph->yOffset) * s, s});
        }
    }
    if (n > 0) layout.bounds = {left * s, top * s, (widest - left) * s, blockH * s};
    if (!any) layout.bounds.width = 0;
    return layout;
}

}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::fromFiles(const std::string& xmlPath, const std::string& sheetPath) {
    const std::string xml = xmlresource::readTextFile(xmlPath, "font");
    if (!sheetPath.empty()) return std::make_shared<BitmapFont>(Texture::fromFile(sheetPath, 1), xml, xmlPath);
    std::vector<TexturePtr> pages;
    for (const std::string& file : pageFiles(xml, xmlPath)) {
        const std::string path = (std::filesystem::path(xmlPath).parent_path() / file).string();
        // The constructor checks glyph rectangles against the native size of their page, so a
        // deferred page must be able to report it.
        pages.push_back(pages.empty() ? Texture::fromFile(path, 1) : Texture::fromFileDeferred(path, 1));
    }
    return std::make_shared<BitmapFont>(std::move(pages), xml, xmlPath);
}

std::vector<std::string> BitmapFont::pageFiles(const std::string& xml, const std::string& source) {
    const pugi::xml_document doc = xmlresource::parse(xml, "font", source, "font");
    // Sorted by id, so that position and page number agree. Ids 0 and 2 fail below: at id 2 only
    // one file is collected, so page 1 is reported missing.
    std::map<long, std::string> byId;
    for (const pugi::xml_node& page : doc.child("font").child("pages").children("page")) {
        const double id = xmlresource::numberAttribute(page, "id", "Font " + source).value_or(0);
        const std::string file = page.attribute("file").value();
        // A page without an id counts as 0, so two such pages collide and throw.
        if (file.empty() || id < 0 || id != std::floor(id) || !byId.emplace(static_cast<long>(id), file).second)
            throw Error("Malformed font " + source + ": a page without a file or with a repeated or invalid id");
    }
    if (byId.empty()) throw Error("Malformed font " + source + ": no page file");
    std::vector<std::string> files;
    for (const auto& [id, file] : byId) {
        if (id != static_cast<long>(files.size()))
            throw Error("Malformed font " + source + ": page " + std::to_string(files.size()) + " is missing");
        files.push_back(file);
    }
    return files;
}

BitmapFont::BitmapFont(TexturePtr sheet, const std::string& xml, const std::string& source)
    : BitmapFont(std::vector<TexturePtr>{std::move(sheet)}, xml, source) {}

BitmapFont::BitmapFont(std::vector<TexturePtr> pages, const std::string& xml, const std::string& source)
    : pages_(std::move(pages)) {
    if (pages_.empty() || std::find(pages_.begin(), pages_.end(), nullptr) != pages_.end())
        throw ArgumentError("Texture cannot be null");
    const pugi::xml_document doc = xmlresource::parse(xml, "font", source, "font");
    const pugi::xml_node font = doc.child("font");
    const std::string where = "Font " + source;
    const pugi::xml_node info = font.child("info");
    name_ = info.attribute("face").value();
    // The sign is dropped: a size of -32 reads as 32.
    size_ = std::abs(xmlresource::numberAttribute(info, "size", where).value_or(0));
    if (!(size_ > 0)) throw Error(where + ": no font size");
    const pugi::xml_node common = font.child("common");
    lineHeight_ = xmlresource::numberAttribute(common, "lineHeight", where).value_or(size_);
    baseline_ = xmlresource::numberAttribute(common, "base", where).value_or(size_);
    if (!(lineHeight_ > 0)) throw Error(where + ": the line height must be positive");

    for (const pugi::xml_node& c : font.child("chars").children("char")) {
        const double id = xmlresource::requiredNumber(c, "id", where);
        if (id < 0 || id > 0x10FFFF || id != std::floor(id)) throw Error(where + ": invalid char id");
        const std::string charWhere = where + ", char " + std::to_string(static_cast<long>(id));
        BitmapChar ch;
        ch.id = static_cast<char32_t>(id);
        const double x = xmlresource::numberAttribute(c, "x", charWhere).value_or(0);
        const double y = xmlresource::numberAttribute(c, "y", charWhere).value_or(0);
        ch.width = xmlresource::numberAttribute(c, "width", charWhere).value_or(0);
        ch.height = xmlresource::numberAttribute(c, "height", charWhere).value_or(0);
        ch.xOffset = xmlresource::numberAttribute(c, "xoffset", charWhere).value_or(0);
        ch.yOffset = xmlresource::numberAttribute(c, "yoffset", charWhere).value_or(0);
        ch.xAdvance = xmlresource::numberAttribute(c, "xadvance", charWhere).value_or(0);
        const double page = xmlresource::numberAttribute(c, "page", charWhere).value_or(0);
        if (ch.width < 0 || ch.height < 0) throw Error(charWhere + ": negative size");
        // A glyph without area, typically a space, keeps its advance but gets no texture, and its
        // page number is not checked.
        if (ch.width > 0 && ch.height > 0) {
            if (page < 0 || page >= static_cast<double>(pages_.size()) || page != std::floor(page))
                throw Error(charWhere + ": no page " + std::to_string(static_cast<long>(page)));
            const TexturePtr& sheet = pages_[static_cast<size_t>(page)];
            // The XML gives native pixels, while the region is passed in scaled units: on a sheet
            // of scale 2, x 64 becomes 32.
            const double scale = sheet->scale();
            if (x < 0 || y < 0 || x + ch.width > sheet->nativeWidth() || y + ch.height > sheet->nativeHeight())
                throw Error(charWhere + ": the glyph lies outside the sheet");
            ch.texture = Texture::fromTexture(sheet, {x / scale, y / scale, ch.width / scale, ch.height / scale});
        }
        chars_[ch.id] = std::move(ch);
    }
    for (const pugi::xml_node& k : font.child("kernings").children("kerning")) {
        const double first = xmlresource::requiredNumber(k, "first", where), second = xmlresource::requiredNumber(k, "second", where);
        // A pair outside the Unicode range is skipped and does not reject the font.
        if (first < 0 || second < 0 || first > 0x10FFFF || second > 0x10FFFF) continue;
        kernings_[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] =
            xmlresource::numberAttribute(k, "amount", where).value_or(0);
    }
}

const BitmapChar* BitmapFont::getChar(char32_t id) const {
    const auto it = chars_.find(id);
    return it == chars_.end() ? nullptr : &it->second;
}

// Tries U+FFFD and then the question mark. The result is null when the font has none of the three,
// and Arranger then leaves the character out.
const BitmapChar* BitmapFont::getCharOrFallback(char32_t id) const {
    if (const BitmapChar* c = getChar(id)) return c;
    if (const BitmapChar* c = getChar(kFallback)) return c;
    return getChar(U'?');
}

// The order of the pair matters: A before V is a separate entry from V before A.
double BitmapFont::kerning(char32_t first, char32_t second) const {
    if (kernings_.empty()) return 0;
    const auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0 : it->second;
}

std::vector<char32_t> BitmapFont::charIds() const {
    std::vector<char32_t> ids;
    ids.reserve(chars_.size());
    for (const auto& [id, ch] : chars_) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Matches textBounds() only for the same arguments; each of the two calls arranges the text anew.
std::vector<GlyphPlacement> BitmapFont::layout(const std::string& text, double width, double height, double fontSize,
                                               const std::string& hAlign, const std::string& vAlign, bool autoScale,
                                               bool wordWrap, bool bold, double leading) const {
    return arrange(*this, text, width, height, fontSize, hAlign, vAlign, autoScale, wordWrap, bold, leading).glyphs;
}

Rectangle BitmapFont::textBounds(const std::string& text, double width, double height, double fontSize,
                                 const std::string& hAlign, const std::string& vAlign, bool autoScale, bool wordWrap,
                                 bool bold, double leading) const {
    return arrange(*this, text, width, height, fontSize, hAlign, vAlign, autoScale, wordWrap, bold, leading).bounds;
}

// Disposes the pages themselves, including textures the caller passed in and may still hold.
void BitmapFont::dispose() {
    for (const TexturePtr& page : pages_) page->dispose();
}

}  // namespace rt
