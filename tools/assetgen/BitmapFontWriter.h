#pragma once
// Renders a set of characters with FreeType into one glyph sheet (white glyphs, tinted when
// drawn) and its font XML, for the game's bitmap fonts. Characters the main face lacks come
// from a fallback face; characters neither has are left out, so they are drawn with the
// fallback glyph U+FFFD, a hollow box.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

class BitmapFontWriter {
public:
    struct Options {
        std::string face;          // the face name in the XML
        std::string fontFile;      // the main outline font
        std::string fallbackFile;  // tried for characters the main one lacks; may be empty
        int pixelSize = 32;
        double bold = 0;           // pixels of extra stroke
        double ring = 0;           // pixels of outline round the glyph; 0 for none
        uint32_t ringColour = 0;   // 0xRRGGBB; tinting leaves a dark outline dark
        std::string sheetFile;     // the page file the XML names
        std::string secondSheetFile;  // the second page's file, for the characters given apart
    };
    struct Result {
        std::string png;
        std::string xml;
        std::string secondPng;        // empty without a second page
        std::vector<char32_t> boxed;  // in no face: left to the fallback glyph
    };

    // The characters on the first page; those of `secondPage` (drawn seldom, so the game loads
    // that page only when one is drawn) on a second one, named by secondSheetFile.
    static Result write(const Options& options, const std::set<char32_t>& characters,
                        const std::set<char32_t>& secondPage = {});
};

}  // namespace assetgen
