#pragma once
// A bitmap font read from font XML (the common text-font description: <font><info face size/>
// <common lineHeight base/><pages><page id file/></pages><chars><char id x y width height
// xoffset yoffset xadvance page/>...</chars><kernings/></font>) and its glyph sheets, one a page.
// Characters the font lacks are drawn with its fallback glyph (U+FFFD, else '?').
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/Texture.h"

namespace rt {

struct BitmapChar {
    char32_t id = 0;
    TexturePtr texture;  // may be null for blank glyphs
    double xOffset = 0, yOffset = 0, xAdvance = 0;  // font pixels
    double width = 0, height = 0;
};

// One placed glyph of a laid-out text, in the text field's points.
struct GlyphPlacement {
    const BitmapChar* glyph = nullptr;
    double x = 0, y = 0, scale = 1;
};

class BitmapFont {
public:
    // Throws rt::Error naming the file on a missing or malformed XML or sheet. With a sheet path
    // the font has that one page; else the pages the XML names are read beside it, the first at
    // once and the others only when one of their glyphs is first drawn.
    static std::shared_ptr<BitmapFont> fromFiles(const std::string& xmlPath, const std::string& sheetPath = "");
    BitmapFont(TexturePtr sheet, const std::string& xml, const std::string& source = "font");
    // One texture a page, in page order; a char on a page not given is malformed.
    BitmapFont(std::vector<TexturePtr> pages, const std::string& xml, const std::string& source = "font");
    // The page files the XML names, in page order; throws rt::Error when there is none.
    static std::vector<std::string> pageFiles(const std::string& xml, const std::string& source = "font");

    const std::string& name() const { return name_; }  // the face name
    double size() const { return size_; }             // native size in pixels
    double lineHeight() const { return lineHeight_; }
    double baseline() const { return baseline_; }
    const BitmapChar* getChar(char32_t id) const;  // null when missing
    const BitmapChar* getCharOrFallback(char32_t id) const;
    bool hasChar(char32_t id) const { return getChar(id) != nullptr; }
    double kerning(char32_t first, char32_t second) const;
    std::vector<char32_t> charIds() const;
    const TexturePtr& sheet() const { return pages_.front(); }  // the first page
    const std::vector<TexturePtr>& pages() const { return pages_; }

    // Lays the text out in a box of width x height points at fontSize (points): line feeds
    // break lines; long lines wrap at spaces, or anywhere between CJK characters; hAlign
    // "left" | "center" | "right", vAlign "top" | "center" | "bottom". With autoScale the size
    // shrinks until the text fits. Bold widens each advance by a pixel stroke.
    std::vector<GlyphPlacement> layout(const std::string& text, double width, double height, double fontSize,
                                       const std::string& hAlign, const std::string& vAlign, bool autoScale,
                                       bool wordWrap, bool bold, double leading = 0) const;
    // Width and height in points of the laid-out text's extent.
    Rectangle textBounds(const std::string& text, double width, double height, double fontSize,
                         const std::string& hAlign, const std::string& vAlign, bool autoScale, bool wordWrap,
                         bool bold, double leading = 0) const;
    void dispose();

private:
    std::string name_;
    double size_ = 0, lineHeight_ = 0, baseline_ = 0;
    std::vector<TexturePtr> pages_;
    std::unordered_map<char32_t, BitmapChar> chars_;
    std::map<std::pair<char32_t, char32_t>, double> kernings_;
};

using BitmapFontPtr = std::shared_ptr<BitmapFont>;

}  // namespace rt
