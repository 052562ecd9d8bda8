#pragma once
// Renders the glyphs of an outline font file (TrueType / OpenType) with FreeType as coverage
// bitmaps at a pixel size.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class GlyphRasterizer {
public:
    struct Glyph {
        char32_t id = 0;
        int width = 0, height = 0;  // bitmap pixels
        int left = 0, top = 0;      // bitmap origin from the pen: right of it, above the baseline
        int advance = 0;
        std::vector<uint8_t> coverage;  // width * height, 0..255
    };

    // Throws std::runtime_error naming the file when it cannot be opened as a font.
    GlyphRasterizer(const std::string& fontFile, int pixelSize);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    bool hasGlyph(char32_t id) const;
    // The glyph of a character the font has.
    Glyph render(char32_t id) const;
    int ascender() const { return ascender_; }  // pixels above the baseline
    int lineHeight() const { return lineHeight_; }
    int pixelSize() const { return pixelSize_; }

private:
    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    int pixelSize_;
    int ascender_ = 0, lineHeight_ = 0;
};

}  // namespace assetgen
